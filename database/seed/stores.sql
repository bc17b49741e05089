call QW_RegisterReport('5010045', 'units');
call QW_RegisterReport('5010046', 'unit_sets');
call QW_RegisterReport('5010049', 'abc_classes');
call QW_RegisterReport('5010011', 'warehouse_groups');
call QW_RegisterReport('5010012', 'warehouses');
call QW_RegisterReport('5010013', 'locations');
