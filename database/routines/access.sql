create function CurrentLogin() returns text
language sql stable as $$ select upper(session_user) $$;

create function IsSupervisor() returns boolean
language sql stable security definer set search_path = dba, pg_temp as $$
    select exists (select from Logins where LoginID = upper(session_user) and Level = 3)
$$;

-- The mask of the rights that the signed-on login holds for a key.
create function AllowedRights(p_key text) returns bigint
language sql stable as $$
    select case when IsSupervisor() then x'ffffffff'::bigint
                else coalesce((select Mask from AccessRights where LoginID = CurrentLogin() and RightsKey = p_key), 0) end
$$;

-- Whether the signed-on login may write a table in this way ('i', 'u' or 'd'): it holds all that one of the windows'
-- routes to the table needs.
create function MayWrite(p_table text, p_operation text) returns boolean
language sql stable set search_path = dba, pg_temp as $$
    select IsSupervisor() or exists (
        select from WindowWrites
        where TableName = p_table and Operation in (p_operation, '*')
        group by Way
        having bool_and(RightsKey = '' or AllowedRights(RightsKey) & Required = Required))
$$;

-- The first statement of a routine that acts as its owner (seed/01_owners_routines.sql): it refuses a login that holds
-- the rights of no window that calls the routine, or that names another login as the one it works for. The owner, who
-- loads the demo company, may run anything.
create function RequireCaller(p_routine text, p_login text default null) returns void
language plpgsql stable set search_path = dba, pg_temp as $$
begin
    if has_schema_privilege(session_user, 'dba', 'create') then
        return;
    elsif upper(rtrim(p_login)) <> CurrentLogin() then
        raise exception 'The login % cannot work in the name of %.', CurrentLogin(), p_login using errcode = '42501';
    elsif not MayWrite(lower(p_routine), 'x') then
        raise exception 'You do not have the right to do this (%). A supervisor can grant it.', p_routine
            using errcode = '42501';
    end if;
end $$;

-- Row security does not see a change that cascades, so without this a login could rename a site, an entity or a type
-- that it has been given into one that it has not. Whoever may create in the schema is its owner.
create function GuardGrant() returns trigger
language plpgsql as $$
begin
    if not (IsSupervisor() or has_schema_privilege(session_user, 'dba', 'create')) then
        raise exception 'Only a supervisor can rename what the login % has been given.', old.LoginID
            using errcode = 'SK001';
    end if;
    return new;
end $$;

-- Makes a login and its role. Only whoever may create roles can call it. A null password leaves the role
-- without one, which suits a server that authenticates in another way.
create procedure AddLogin(p_login text, p_name text, p_level integer, p_password text default null)
language plpgsql set search_path = dba, pg_temp as $$
declare
    v_owner text := (select pg_get_userbyid(nspowner) from pg_namespace where nspname = 'dba');
begin
    if not exists (select from pg_roles where rolname = lower(p_login)) then
        execute format('create role %I login', lower(p_login));
    end if;
    if p_password is not null then
        execute format('alter role %I password %L', lower(p_login), p_password);
    end if;
    execute format('grant tolvo_user to %I', lower(p_login));
    -- So that LockHolders can say since when the login's transaction has held up another; without it, it says who.
    if lower(p_login) <> v_owner then
        begin
            execute format('grant %I to %I', lower(p_login), v_owner);
        exception when insufficient_privilege then
            null;
        end;
    end if;
    insert into Logins (LoginID, Name, Level) values (upper(p_login), p_name, p_level);
end $$;

-- Has the server hold every login to what WindowWrites says, once the program has filled it: a login writes a table
-- that some window writes only as one of those windows lets it. The company-wide settings and the set-up rows are a
-- supervisor's, but for the windows with rights that write them. The other tables stay as they are.
create procedure ApplyWindowRights()
language plpgsql set search_path = dba, pg_temp as $$
declare
    v_setup text[] := array['qwconfig', 'qwsetup', 'qwsetupautomaticid', 'intablenames', 'qw_printbuttonreportfile',
                            'qw_printbuttonparameter'];
    v_table text;
begin
    delete from WindowWrites where TableName = any (v_setup) and RightsKey = '';
    -- Every table: one that no window writes is written by the routines that act as the owner, or by a supervisor.
    for v_table in select c.relname from pg_class c
                   where c.relnamespace = 'dba'::regnamespace and c.relkind in ('r', 'p') and not c.relrowsecurity
                     and c.relname not in ('windowwrites', 'costingruns') loop
        execute format('alter table %I enable row level security', v_table);
        execute format('create policy everyone_reads on %I for select using (true)', v_table);
        -- A subquery is asked once for a statement, and not again for each row.
        execute format('create policy window_inserts on %I for insert with check ((select MayWrite(%L, ''i'')))',
                       v_table, v_table);
        execute format('create policy window_changes on %I for update using ((select MayWrite(%L, ''u''))) '
                       'with check ((select MayWrite(%L, ''u'')))', v_table, v_table, v_table);
        execute format('create policy window_deletes on %I for delete using ((select MayWrite(%L, ''d'')))', v_table,
                       v_table);
    end loop;
end $$;
