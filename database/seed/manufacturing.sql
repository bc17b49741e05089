call QW_RegisterReport('5010002', 'bill_of_material', 'Parent E LOC:ItemID');
