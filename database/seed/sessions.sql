-- A transaction that a login leaves open holds its locks, and the month end refuses to wait for them. The server ends
-- such a transaction, whichever program left it open, once it has been idle for a while.
do $$
begin
    execute format('alter database %I set idle_in_transaction_session_timeout = %L', current_database(), '10min');
end $$;
