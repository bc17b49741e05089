insert into CostingRuns (Marker) values (1), (2);

call QW_RegisterReport('4510009', 'unpaired_transfers', 'Period S CurrentPeriod');
call QW_RegisterReport('5010050', 'exception_log', 'SessionID E LOC:SessionID');
call QW_RegisterReport('5010051', 'recalculation_errors', 'Period S CurrentPeriod');
call QW_RegisterReport('5010052', 'negative_stock', 'Period S CurrentPeriod');
call QW_RegisterReport('5010053', 'posted_without_journal', 'Period S CurrentPeriod');
call QW_RegisterReport('5010054', 'batch_without_journal', 'SessionID E SessionID', 'Date1:Date E Date1',
                       'Date2:Date E Date2', 'Type1 E Type1', 'Type2 E Type2', 'Entity1 E Entity1', 'Entity2 E Entity2',
                       'No1 E No1', 'No2 E No2');
call QW_RegisterReport('5010023', 'overhead_rules', 'Period S CurrentPeriod');
call QW_RegisterReport('5010058', 'negative_overhead', 'Period S CurrentPeriod');
