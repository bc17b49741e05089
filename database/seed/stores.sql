call QW_RegisterReport('5010045', 'units');
call QW_RegisterReport('5010046', 'unit_sets');
