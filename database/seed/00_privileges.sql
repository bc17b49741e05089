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
                                   'glbatchusers', 'gljournaltypeusers', 'rptrtypeusers'] loop
        execute format('alter table %I enable row level security', v_table);
        execute format('create policy everyone_reads on %I for select using (true)', v_table);
        execute format('create policy supervisors_write on %I using (IsSupervisor())', v_table);
        execute format('create trigger guard_grant before update on %I for each row execute function GuardGrant()',
                       v_table);
    end loop;
end $$;

-- A view writes as its owner, past row security, and no window writes through one.
do $$
declare
    v_view text;
begin
    for v_view in select viewname from pg_views where schemaname = 'dba' loop
        execute format('revoke insert, update, delete on %I from tolvo_user', v_view);
    end loop;
end $$;

-- The program fills it at installation, and ApplyWindowRights then holds the logins to it.
revoke insert, update, delete on WindowWrites from tolvo_user;
-- Locking a row needs the right to change it, so only the routines that act as the owner can hold these.
revoke insert, update, delete on CostingRuns from tolvo_user;
revoke execute on procedure ApplyWindowRights() from public;

alter table PreservedValues enable row level security;
create policy own_values on PreservedValues using (LoginID = CurrentLogin());

-- A foreign key cascades as the owner of the table, and so runs the table's triggers and checks as the owner. A login
-- must not be able to put a temporary view of its own in their way.
do $$
declare
    v_routine regprocedure;
begin
    execute format('revoke temporary on database %I from public', current_database());
    for v_routine in select distinct p.oid from pg_proc p join pg_depend d on d.refobjid = p.oid
                     where p.pronamespace = 'dba'::regnamespace and d.refclassid = 'pg_proc'::regclass
                       and d.classid in ('pg_trigger'::regclass, 'pg_constraint'::regclass) loop
        execute format('alter routine %s set search_path = dba, pg_temp', v_routine);
    end loop;
end $$;
