-- Every login works with the business tables; the tables that say what a login may do are a supervisor's.
do $$
declare
    v_table text;
begin
    if not exists (select from pg_roles where rolname = 'tolvo_user') then
        create role tolvo_user;
    end if;
    grant usage on schema dba to tolvo_user;
    grant select, insert, update, delete on all tables in schema dba to tolvo_user;
    grant usage on all sequences in schema dba to tolvo_user;

    foreach v_table in array array['logins', 'accessrights', 'loginsites', 'loginentities', 'qwtrtypeusers',
                                   'glbatchusers'] loop
        execute format('alter table %I enable row level security', v_table);
        execute format('create policy everyone_reads on %I for select using (true)', v_table);
        execute format('create policy supervisors_write on %I using (IsSupervisor())', v_table);
    end loop;
end $$;

alter table PreservedValues enable row level security;
create policy own_values on PreservedValues using (LoginID = CurrentLogin());
