-- January and February have been through the month end. March is recalculated and waits to be posted.
do $$
declare
    v_period    QWPeriod;
    v_documents DocumentKey[];
begin
    for v_period in select * from QWPeriod where PeriodID <= 3 order by PeriodID loop
        perform IN_Recalculate(v_period.PeriodID, v_period.EndDate, '23:59:59', 0, 1, 1);
        exit when v_period.PeriodID = 3;

        -- Also the documents that the manufacturing module would post.
        v_documents := array(select distinct row(SiteID, Sys)::DocumentKey from vINMovement
                             where PeriodID = v_period.PeriodID);
        call PostDocuments(v_documents, 'INV', 'ADMIN');
        update GLTRHdr set Posted = 1 where PeriodID = 1;
        call INCreate_ClosePeriod(v_period.PeriodID, 1, 'ADMIN');
        call INCreate_TransferBalance(v_period.PeriodID);
    end loop;
end $$;
