call QW_RegisterReport('5010001', 'items');
