call QW_RegisterReport('5010044', 'gl_groups');
call QW_RegisterReport('5010047', 'tax_groups');
call QW_RegisterReport('5010048', 'tax_types');
