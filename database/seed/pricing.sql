call QW_RegisterReport('5010014', 'price_masters', 'Side U S');
call QW_RegisterReport('5010055', 'price_masters', 'Side U P');
