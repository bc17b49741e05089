-- Unposting what the suite's other modules have posted. Each routine takes the approved documents of its range whose
-- types the login may use, and leaves alone a period that their module has closed.

-- p_transfer asks to carry the change into the later periods' beginning balances, which GLBalance always does.
create procedure GL_BatchUnPostJournal(
    p_date1 date, p_date2 date, p_batch1 text, p_batch2 text, p_type1 text, p_type2 text, p_entity1 text,
    p_entity2 text, p_no1 text, p_no2 text, p_transfer integer, p_login text)
language sql as $$
    select RequireCaller('GL_BatchUnPostJournal', p_login);
    update GLTRHdr set Posted = 0
    where Posted = 1 and Approved = 1 and Void_ = 0
      and TRDate between p_date1 and p_date2 and BatchID between p_batch1 and p_batch2
      and JournalType between p_type1 and p_type2 and EntityID between p_entity1 and p_entity2
      and JournalNo between p_no1 and p_no2
      and BatchID in (select BatchID from GLBatchUsers where LoginID = rtrim(p_login))
      and JournalType in (select JournalType from GLJournalTypeUsers join GLJournalType using (JournalType)
                          where LoginID = rtrim(p_login) and Budget_ = 0)
      and PeriodID in (select PeriodID from QWPeriod where GL_Status = 0)
$$;

-- p_side: 1 receivables, 0 payables.
create procedure RP_BatchUnpost(
    p_login text, p_date1 date, p_date2 date, p_type1 text, p_type2 text, p_no1 text, p_no2 text, p_side integer,
    p_entity1 text, p_entity2 text)
language sql as $$
    select RequireCaller('RP_BatchUnpost', p_login);
    update RPTransHdr set Posted = 0
    where Posted = 1 and Approved = 1 and Void_ = 0
      and TrDate between p_date1 and p_date2 and TrType between p_type1 and p_type2
      and TrNo between p_no1 and p_no2 and EntityID between p_entity1 and p_entity2
      and TrType in (select TRType from RPTRTypeUsers join RPTRType using (TRType)
                     where LoginID = rtrim(p_login) and RP_ = p_side and System_ = 0)
      and PeriodID in (select PeriodID from QWPeriod where case p_side when 1 then AR_Status else AP_Status end = 0)
$$;

-- The stock documents that IN_BatchUnPosting leaves out: those of manufacturing and of the point of sale.
-- p_kind: 5 those that bring stock in, 6 those that take it out, 20 transfers.
create procedure UnpostNeighboursDocuments(
    p_date1 date, p_date2 date, p_entity1 text, p_entity2 text, p_type1 text, p_type2 text, p_kind integer,
    p_login text)
language plpgsql as $$
declare
    v_period    integer;
    v_documents DocumentKey[];
begin
    for v_period, v_documents in
        select h.PeriodID, array_agg(row(h.SiteID, h.Sys)::DocumentKey)
        from INTransHdr h join QWTrType t using (TrType)
        where (h.Mf <> 0 or h.POS_ <> 0) and h.Posted = 1 and h.Approved = 1 and h.Void_ = 0 and t.Budget_ = 0
          and h.TrDate between p_date1 and p_date2 and h.EntityID between p_entity1 and p_entity2
          and TrType between p_type1 and p_type2 and QW_CheckTrType('QW', t.Transcode, p_login, TrType) = 1
          and p_kind = case when h.TransCode in (1, 4, 5, 7) then 5 when h.TransCode in (2, 3, 6, 8) then 6 else 20 end
        group by h.PeriodID
        order by h.PeriodID
    loop
        call LockOpenPeriod(v_period);
        call UnpostDocuments(v_documents);
    end loop;
end $$;

create procedure MF_BatchUnPostDC(
    p_date1 date, p_date2 date, p_entity1 text, p_entity2 text, p_type1 text, p_type2 text, p_kind text)
language plpgsql as $$
begin
    perform RequireCaller('MF_BatchUnPostDC');
    call UnpostNeighboursDocuments(p_date1, p_date2, p_entity1, p_entity2, p_type1, p_type2, p_kind::integer,
                                   CurrentLogin());
end $$;

create procedure MF_BatchUnpostTransfer(
    p_date1 date, p_date2 date, p_entity1 text, p_entity2 text, p_type1 text, p_type2 text, p_login text)
language plpgsql as $$
begin
    perform RequireCaller('MF_BatchUnpostTransfer', p_login);
    call UnpostNeighboursDocuments(p_date1, p_date2, p_entity1, p_entity2, p_type1, p_type2, 20, p_login);
end $$;
