-- Small services that every module uses. A check answers 1 or 0, never null.

create function GetConfig(p_config text, p_scope text, p_scope_id text, p_default text) returns text
language sql stable as $$
    select coalesce(
        (select Setting from QWConfig where Config = p_config and Scope = p_scope and ScopeID = p_scope_id),
        p_default)
$$;

-- 1 when the ID holds an apostrophe, a double quote or white space (a no-break space too).
create function QW_CheckPunctuation(p_id text) returns integer
language sql immutable as $$ select (coalesce(p_id, '') ~ '[''"\s\u00a0]')::integer $$;

-- 1 when the login is linked to both the site and the entity.
create function IN_CheckSiteEntity(p_site text, p_entity text, p_login text) returns integer
language sql stable as $$
    select (exists (select from LoginSites where LoginID = rtrim(p_login) and SiteID = p_site)
        and exists (select from LoginEntities where LoginID = rtrim(p_login) and EntityID = p_entity))::integer
$$;

-- 1 when the signed-on login may use the entity. Its link holds for every kind of use, such as 'Warehouse'.
create function IsUserValidEntity(p_entity text, p_kind text) returns integer
language sql stable as $$
    select exists (select from LoginEntities where LoginID = CurrentLogin() and EntityID = p_entity)::integer
$$;

-- 1 when the login may use the transaction type and the type has that code. 'QW' names the suite's own types,
-- the only family kept here.
create function QW_CheckTrType(p_family text, p_transcode integer, p_login text, p_type text) returns integer
language sql stable as $$
    select (p_family is not distinct from 'QW' and exists (
        select from QWTrTypeUsers u join QWTrType t using (TrType)
        where u.LoginID = rtrim(p_login) and t.TrType = rtrim(p_type) and t.Transcode = p_transcode))::integer
$$;

-- The file of a report number; empty for an unknown number.
create function QW_CallReportID(p_report text) returns text
language sql stable as $$
    select coalesce((select ReportFile from QW_PrintButtonReportFile where ReportID = rtrim(p_report)), '')
$$;

-- The output mode of a report: the one fixed for it, else the one asked for. A mode is fixed for the report as a
-- whole, so the two texts that narrow the question (a transaction type and a module) do not change the answer.
create function QW_PermissionReportID(p_report text, p_type text, p_module text, p_mode integer) returns integer
language sql stable as $$
    select coalesce(
        (select nullif(OutputMode, 0) from QW_PrintButtonReportFile where ReportID = rtrim(p_report)), p_mode)
$$;

-- Texts are cut to fit: a long one must not cost the log its line.
create procedure QWInsert_QWExceptionLogLogin(
    p_status integer, p_text text, p_module text, p_menu text, p_submenu text, p_login text)
language sql as $$
    insert into QWExceptionLog (EventStatus, EventStr, Module, Menu, Submenu, LoginID)
    values (p_status, rtrim(left(p_text, 255)), left(p_module, 10), left(p_menu, 25), left(p_submenu, 25),
            rtrim(left(p_login, 12)))
$$;

create procedure QWInsert_QWExceptionLog(p_status integer, p_text text, p_module text, p_menu text, p_submenu text)
language plpgsql as $$
begin
    call QWInsert_QWExceptionLogLogin(p_status, p_text, p_module, p_menu, p_submenu, CurrentLogin());
end $$;

-- The number between a word and the next stop character of a log line: 3 in 'Recalculate period 3 (March)'.
-- Null when no single number of up to nine digits stands there, so any line of the log may be passed.
create function QWLog_SubInt(p_text text, p_word text, p_stop text) returns integer
language sql immutable as $$
    select substring(split_part(substr(p_text, word_at + length(p_word)), p_stop, 1)
                     from '^[^0-9]*([0-9]{1,9})[^0-9]*$')::integer
    from strpos(lower(p_text), lower(p_word)) word_at
    where word_at > 0
$$;
