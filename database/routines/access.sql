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
    select MayWrite(p_table, p_operation, '')
$$;

-- The same for one row of a table whose ways name their rows (WindowWrites.RowKey); an empty row asks for the ways
-- that write any row.
create function MayWrite(p_table text, p_operation text, p_row text) returns boolean
language sql stable set search_path = dba, pg_temp as $$
    select IsSupervisor() or exists (
        select from WindowWrites
        where TableName = p_table and Operation in (p_operation, '*') and RowKey in ('', p_row)
        group by Way
        having bool_and(RightsKey = '' or AllowedRights(RightsKey) & Required = Required))
$$;

-- The first statement of a routine that acts as its owner (seed/01_owners_routines.sql): it refuses a login that holds
-- the rights of no window that calls the routine. The owner, who loads the demo company, may run anything.
create function RequireCaller(p_routine text) returns void
language plpgsql stable set search_path = dba, pg_temp as $$
begin
    if not has_schema_privilege(session_user, 'dba', 'create') and not MayWrite(lower(p_routine), 'x') then
        raise exception 'You do not have the right to do this (%). A supervisor can grant it.', p_routine
            using errcode = '42501';
    end if;
end $$;

-- The same for a routine that is told which login it works for: it must be the caller, and a missing one is not.
create function RequireCaller(p_routine text, p_login text) returns void
language plpgsql stable set search_path = dba, pg_temp as $$
begin
    if not has_schema_privilege(session_user, 'dba', 'create') and upper(rtrim(p_login)) is distinct from CurrentLogin()
    then
        raise exception 'The login % cannot work in the name of %.', CurrentLogin(), coalesce(p_login, 'nobody')
            using errcode = '42501';
    end if;
    perform RequireCaller(p_routine);
end $$;

-- The group of the logins of this database, which alone may connect to it: a login of another company's database
-- on the same server may not.
create function DatabaseGroup() returns text
language sql stable as $$ select left('tolvo_db_' || current_database(), 63) $$;

-- How the rights editor stores what a supervisor granted: only the owner writes the tables that say what a login may
-- do, so that no one else can lock them. The bits outside `p_shown` stay as they are.
create procedure GrantRights(p_login text, p_key text, p_mask bigint, p_shown bigint)
language plpgsql security definer set search_path = dba, pg_temp as $$
begin
    if not IsSupervisor() then
        raise exception 'Only a supervisor can grant rights.' using errcode = '42501';
    end if;
    insert into AccessRights values (p_login, p_key, p_mask & p_shown)
    on conflict (LoginID, RightsKey) do update set Mask = AccessRights.Mask & ~p_shown | excluded.Mask;
end $$;

-- What a routine that acts as the owner does next to RequireCaller when it works on a row of an entity: the login must
-- work in that entity, as the windows show it only the rows of its own. A row that is not there is the routine's to
-- tell.
create function RequireEntity(p_routine text, p_entity text) returns void
language plpgsql stable set search_path = dba, pg_temp as $$
begin
    if p_entity is not null and not has_schema_privilege(session_user, 'dba', 'create') and not exists (
        select from LoginEntities where LoginID = CurrentLogin() and EntityID = p_entity) then
        raise exception 'The login % does not work in the entity % (%).', CurrentLogin(), p_entity, p_routine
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
    if not exists (select from pg_roles where rolname = DatabaseGroup()) then
        execute format('create role %I', DatabaseGroup());
    end if;
    execute format('grant tolvo_user, %I to %I', DatabaseGroup(), lower(p_login));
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
-- of this module's (TableKeepers) only as one of the windows that write it lets it, and one that no window writes only
-- a supervisor and the routines that act as the owner write. The company-wide settings and the set-up rows are a
-- supervisor's, but for the windows with rights that write them. The tables of the suite's other modules stay as
-- the suite has them.
create procedure ApplyWindowRights()
language plpgsql set search_path = dba, pg_temp as $$
declare
    v_setup text[] := array['qwconfig', 'qwsetup', 'qwsetupautomaticid', 'intablenames', 'qw_printbuttonreportfile',
                            'qw_printbuttonparameter'];
    v_table text;
    v_row   text;
begin
    delete from WindowWrites where TableName = any (v_setup) and RightsKey = '';
    for v_table in select c.relname from pg_class c join TableKeepers k on k.TableName = c.relname
                   where c.relnamespace = 'dba'::regnamespace and k.Keeper = 'inventory' and not c.relrowsecurity
                     and c.relname not in ('windowwrites', 'tablekeepers', 'costingruns') loop
        -- A subquery is asked once for a statement, and not again for each row: only a table whose ways name their
        -- rows asks for each row.
        v_row := case when exists (select from WindowWrites where TableName = v_table and RowKey <> '') then
                     format(' or MayWrite(%L, ''%%s'', %I)', v_table,
                            (select a.attname from pg_index i
                             join pg_attribute a on (a.attrelid, a.attnum) = (i.indrelid, i.indkey[0])
                             where i.indrelid = v_table::regclass and i.indisprimary))
                 else '' end;
        execute format('alter table %I enable row level security', v_table);
        execute format('create policy everyone_reads on %I for select using (true)', v_table);
        execute format('create policy window_inserts on %I for insert with check ((select MayWrite(%L, ''i''))%s)',
                       v_table, v_table, format(v_row, 'i'));
        execute format('create policy window_changes on %I for update using ((select MayWrite(%L, ''u''))%s) '
                       'with check ((select MayWrite(%L, ''u''))%s)', v_table, v_table, format(v_row, 'u'), v_table,
                       format(v_row, 'u'));
        execute format('create policy window_deletes on %I for delete using ((select MayWrite(%L, ''d''))%s)', v_table,
                       v_table, format(v_row, 'd'));
    end loop;
end $$;
