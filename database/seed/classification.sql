-- The set-up window changes this row but cannot create it.
insert into INTableNames (ID) values (1);

call QW_RegisterReport('5010007', 'item_hierarchy', 'Hierarchy U Group');
call QW_RegisterReport('5010008', 'item_hierarchy', 'Hierarchy U Category');
call QW_RegisterReport('5010009', 'item_hierarchy', 'Hierarchy U Brand');
call QW_RegisterReport('5010010', 'item_hierarchy', 'Hierarchy U Model');

call QW_RegisterReport('5010019', 'item_attribute', 'Attribute U Color');
call QW_RegisterReport('5010020', 'item_attribute', 'Attribute U Size');
call QW_RegisterReport('5010021', 'item_attribute', 'Attribute U Material');
call QW_RegisterReport('5010022', 'item_attribute', 'Attribute U Motif');

-- The twenty levels have the numbers 5010024 to 5010043.
do $$
declare
    v_report    integer := 5010024;
    v_hierarchy text;
begin
    foreach v_hierarchy in array array['Group', 'Category', 'Brand', 'Model'] loop
        for v_level in 1..5 loop
            call QW_RegisterReport(v_report::text, 'item_segments', 'Hierarchy U ' || v_hierarchy, 'Level U ' || v_level);
            v_report := v_report + 1;
        end loop;
    end loop;
end $$;
