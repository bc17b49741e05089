call QW_RegisterReport('5010057', 'item_balances', 'Item E LOC:ItemID', 'Location E LOC:LocationID');
call QW_RegisterReport('6010015', 'negative_values', 'Period E LOC:PeriodID');
call QW_RegisterReport('5010005', 'item_history',
                       'Item E LOC:ItemID', 'Location E LOC:LocationID', 'Period E LOC:PeriodID');
call QW_RegisterReport('5010006', 'lot_history',
                       'Item E LOC:ItemID', 'Location E LOC:LocationID', 'Period E LOC:PeriodID', 'Lot E LOC:LotID');
call QW_RegisterReport('5010004', 'item_trade_history', 'Code U 1', 'Item E INI26:ItemID', 'ShowsPrices E LOC:ShowsPrices');
call QW_RegisterReport('5010003', 'item_sales_history', 'Code U 3', 'Item E INI26:ItemID', 'ShowsPrices E LOC:ShowsPrices');
