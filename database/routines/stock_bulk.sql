-- The period-end routines join rows that they have only just made, of which the planner has no statistics. It takes
-- them for a handful and loops over them, which is quadratic. Hash joins take linear time whatever it believes.
do $$
declare
    v_routine regproc;
begin
    foreach v_routine in array array['IN_Recalculate2', 'IN_BatchPosting', 'IN_BatchUnPosting', 'PostDocuments',
                                     'UnpostDocuments', 'INCreate_TransferBalance', 'INCreate_ClosePeriod'] loop
        execute format('alter routine %s set enable_nestloop = off set enable_mergejoin = off set jit = off '
                       'set work_mem = ''128MB''', v_routine);
    end loop;
end $$;
