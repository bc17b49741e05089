-- The routines that windows call to write more than their caller may: each acts as the owner, and first asks
-- RequireCaller whether the login may use a window that calls it. So do the triggers that lock the period of a change,
-- or forget what it makes stale, as the change itself was allowed; and the marker of a running recalculation.
do $$
declare
    v_routine regprocedure;
begin
    for v_routine in
        select oid from pg_proc
        where pronamespace = 'dba'::regnamespace
          and proname = any (array['in_batchposting', 'in_batchunposting', 'increate_closeperiod',
                                   'increate_transferbalance', 'increate_reopenperiod', 'inprocess_bopallocation',
                                   'gl_batchunpostjournal', 'mf_batchunpostdc', 'mf_batchunposttransfer',
                                   'rp_batchunpost', 'in_recalculate2', 'in_copyallovh2period', 'in_copyovhallocation',
                                   'in_copyitem2ovh', 'incopydisc_top', 'incopyitemdisc', 'incopypl_top',
                                   'incopy_pricemaster', 'in_downloaditem', 'in_copysalestarget', 'in_salestargetpercentage',
                                   'in_unallocatesalestarget', 'in_salestargetitembatchinsert', 'in_countstock',
                                   'qwgetnewmasterid', 'incopy_bom', 'incopy_itembom', 'mf_copyrouting',
                                   'mf_copyroutingdtl', 'stamprecalculationstarter',
                                   'guarddocumentperiod', 'guardlineperiod', 'forgetdocumentcosts',
                                   'forgetchangedlinecosts', 'forgetremovedlinecosts', 'forgetaddedlinecosts',
                                   'forgetstandardcosts', 'forgetitemcosts',
                                   'in_droporphanedgifts', 'in_recalculateinprocess',
                                   'qw_inserttempexceptionlog'])
    loop
        execute format('alter routine %s security definer set search_path = dba, pg_temp', v_routine);
    end loop;
end $$;
