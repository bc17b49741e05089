-- Who holds up a session of the caller's own login: the logins whose sessions hold the locks that it waits for, at
-- the end of any chain of waits, each with the time since which its transaction has been open (the day's time, or
-- else date and time), the earliest first. The server shows that time only to a member of the holder's role, so this
-- acts as the owner, whom AddLogin makes a member of each login's role.
create function LockHolders(p_pid integer)
returns table (LoginID text, Since text)
language sql stable security definer set search_path = dba, pg_temp as $$
    with recursive blockers (pid) as (
        select unnest(pg_blocking_pids(p_pid))
        union
        select unnest(pg_blocking_pids(b.pid)) from blockers b
    )
    select upper(a.usename::text),
           to_char(a.xact_start, case when a.xact_start::date = current_date then 'HH24:MI:SS'
                                      else 'YYYY-MM-DD HH24:MI:SS' end)
    from pg_stat_activity a
    where a.pid in (select pid from blockers) and cardinality(pg_blocking_pids(a.pid)) = 0
      and exists (select from pg_stat_activity s where s.pid = p_pid and s.usename = session_user)
    order by a.xact_start nulls last, 1
$$;
