-- Fills April of the demo company with documents of four lines, spread over some new items: of every twenty, nine
-- are receipts, seven shipments, and one each a transfer, a sales return, a production and a credit adjustment.
create procedure FillBusyMonth(p_lines integer, p_items integer)
language plpgsql set session_replication_role = replica as $$
begin
    insert into INItem (ItemID, Description, GL_GroupID, Inventory_Unit, STD_COST)
    select 'B-' || n, 'Item ' || n, 'MERCH', 'PCS', 10000 + n from generate_series(1, p_items) n;

    insert into INTransHdr (SiteID, Sys, EntityID, PeriodID, TrNo, TrType, TransCode, TrDate, TrTime, SuppID,
                            CurrencyID, Rate2, Approved)
    select 'JKT', 1000 + n, 'NIAGA', 4, 'B' || n, t.TrType, t.Transcode, moment::date, moment::time,
           case t.Transcode when 1 then 'S004' end, 'IDR', 1 / 16150.0, 1
    from generate_series(0, p_lines / 4 - 1) n
    cross join lateral (select timestamp '2026-04-01' + interval '29 days' * n / (p_lines / 4)) m (moment)
    join QWTrType t on t.TrType = (case when n % 20 = 19 then 'TR' when n % 20 = 17 then 'SR' when n % 20 = 15 then 'PR'
                                        when n % 20 = 18 then 'AC' when n % 2 = 0 then 'GR' else 'SH' end) || '-NJ'
    order by n;

    insert into INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, QT, UnitID, Qty, NetAmt)
    select h.SiteID, h.Sys, line, code, 'B-' || 1 + draw % p_items,
           case code when 22 then 'NJ-SHOW' else 'NJ-MAIN' end, qty, 'PCS', qty,
           case code when 1 then qty * (9000 + draw % 2999) else 0 end
    from INTransHdr h
    cross join generate_series(1, 4) line
    cross join lateral (select case h.TransCode when 20 then 22 - line % 2 when 7 then 8 - line / 4
                                                else h.TransCode end,
                               hashint4(h.Sys * 4 + case h.TransCode when 20 then (line + 1) / 2 else line end)
                                   & 2147483647) d (code, draw)
    cross join lateral (select case code when 1 then 10 else 1 end + draw / 5000 % 17) q (qty)
    where h.PeriodID = 4
    order by h.Sys, line;
end $$;
