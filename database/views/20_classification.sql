-- The codes of all twenty levels, for the reports: (Hierarchy, Level, ID, Description, CCNo, CCID).
do $$
begin
    execute 'create view vINItemSegment as ' || (
        select string_agg(format('select %L::text as Hierarchy, %s as Level, * from %I',
                                 hierarchy, level, lower('INItem' || hierarchy || level)), ' union all ')
        from unnest(array['Group', 'Category', 'Brand', 'Model']) hierarchy, generate_series(1, 5) level);
end $$;
