-- Every login of the suite works with the business tables, and only the database's own logins may connect to it: they
-- are the members of its group (DatabaseGroup), which AddLogin gives them. The tables that say what a login may do are
-- a supervisor's, and only the owner writes them or may lock them, which needs the right to write them: the rights
-- editor writes through GrantRights.
do $$
declare
    v_table text;
begin
    if not exists (select from pg_roles where rolname = 'tolvo_user') then
        create role tolvo_user;
    end if;
    if not exists (select from pg_roles where rolname = DatabaseGroup()) then
        execute format('create role %I', DatabaseGroup());
    end if;
    execute format('revoke connect on database %I from public', current_database());
    execute format('grant connect on database %I to %I', current_database(), DatabaseGroup());
    grant usage on schema dba to tolvo_user;
    grant select, insert, update, delete on all tables in schema dba to tolvo_user;
    grant usage on all sequences in schema dba to tolvo_user;

    for v_table in select TableName from TableKeepers where Keeper = 'supervisor' loop
        execute format('revoke insert, update, delete on %I from tolvo_user', v_table);
        execute format('alter table %I enable row level security', v_table);
        execute format('create policy everyone_reads on %I for select using (true)', v_table);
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
revoke insert, update, delete on WindowWrites, TableKeepers from tolvo_user;
-- Locking a row needs the right to change it, so only the routines that act as the owner can hold these.
revoke insert, update, delete on CostingRuns from tolvo_user;
revoke execute on procedure ApplyWindowRights() from public;

alter table PreservedValues enable row level security;
create policy own_values on PreservedValues using (LoginID = CurrentLogin());

-- A session's lines are those that QW_InsertTempExceptionLog copied for it, and the login that asked for them clears
-- them.
alter table QWTempExceptionLog enable row level security;
create policy everyone_reads on QWTempExceptionLog for select using (true);
create policy own_session on QWTempExceptionLog for delete using (LoginID = CurrentLogin());
revoke insert, update on QWTempExceptionLog from tolvo_user;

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
