-- Posting documents to the general ledger, and taking that back. docs/costing.md shows the journals.

-- The journal lines of documents, debits positive. Those of a document add up to zero by construction, so whatever
-- cannot be booked shows as a line without an account: also the remainder of a transfer whose sides differ.
create function JournalLines(p_documents DocumentKey[])
returns table (SiteID text, Sys integer, COAID integer, Amount1 numeric, Amount2 numeric)
language sql stable as $$
    select m.SiteID, m.Sys, entry.COAID, sum(entry.Amount1), sum(entry.Amount2)
    from (select SiteID, Sys, m.EntityID, m.SuppID, m.ContraAcc, m.TransCode, m.Direction, m.LocationID,
                 i.GL_GroupID, i.ValueMtd = 'STD' as AtStandard, IsStocked(i.ItemType) as Stocked,
                 sum(m.Direction * m.Cost1) as Cost1, sum(m.Direction * m.Variance1) as Variance1,
                 sum(m.Direction * m.Cost2) as Cost2, sum(m.Direction * m.Variance2) as Variance2
          from unnest(p_documents)
          join vINMovement m using (SiteID, Sys)
          join INItem i on i.ItemID = m.ItemID
          group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11) m
    join INLocation l on l.LocationID = m.LocationID
    left join INWarehouse w on w.ID = l.WarehouseID
    join QWEntity booker on booker.EntityID = m.EntityID
    join QWEntity keeper on keeper.EntityID = coalesce(w.EntityID, m.EntityID)
    left join INGLGroupDtl booked on booked.ID = m.GL_GroupID and booked.EntityID = booker.EntityID
    left join INGLGroupDtl kept on kept.ID = m.GL_GroupID and kept.EntityID = keeper.EntityID
    left join INOvhAllocation overhead on (overhead.SiteID, overhead.Sys) = (m.SiteID, m.Sys)
    left join APSupplier s on s.SuppID = m.SuppID
    left join APGLGroupDtl payable on payable.ID = s.GL_GroupID and payable.EntityID = booker.EntityID
    cross join lateral (values
        -- Stock that comes and stock that goes are not netted, so a move within one account still has its journal.
        (m.Direction, true,
         coalesce(case when l.LocationType = 3 and m.Stocked then l.WIP_Acc end, kept.Inventory_Acc),
         m.Cost1 - m.Variance1, m.Cost2 - m.Variance2),
        (2, true,
         coalesce(case when m.AtStandard then
                      coalesce(case overhead.AllocType when 1 then kept.DL_Variance when 2 then kept.FOH_Variance end,
                               kept.STDCOSTVARIANCE) end,
                  kept.COGS_Acc),
         m.Variance1, m.Variance2),
        (0, true,
         case when m.TransCode in (1, 2) then coalesce(m.ContraAcc, payable.Uninvoiced_Acc)
              when m.TransCode in (3, 4, 5, 6) then coalesce(m.ContraAcc, booked.COGS_Acc)
              when m.TransCode in (7, 8) then m.ContraAcc end,
         -m.Cost1, -m.Cost2),
        -- Stock of another entity than the document's: each entity's books balance by themselves.
        (3, keeper.EntityID <> booker.EntityID, keeper.IC_Account, -m.Cost1, -m.Cost2),
        (3, keeper.EntityID <> booker.EntityID, booker.IC_Account, m.Cost1, m.Cost2)
    ) entry (Kind, Applies, COAID, Amount1, Amount2)
    where entry.Applies and (entry.Amount1 <> 0 or entry.Amount2 <> 0)
    group by m.SiteID, m.Sys, entry.Kind, entry.COAID
    having sum(entry.Amount1) <> 0 or sum(entry.Amount2) <> 0
$$;

-- The documents whose cost is not current: a line has not been costed since it was entered or changed, or the costs
-- of one of its items have been out of date since something else changed. The second part is only read when some
-- item's costs are out of date.
create function UncostedDocuments(p_documents DocumentKey[]) returns table (SiteID text, Sys integer)
language sql stable as $$
    select SiteID, Sys from unnest(p_documents) join INTransDtl using (SiteID, Sys) where Costed = 0
    union
    select SiteID, Sys
    from unnest(p_documents)
    join INTransHdr h using (SiteID, Sys)
    join INTransDtl d using (SiteID, Sys)
    where exists (select from INItemPeriodLog where LastRecalc is null)
      and (h.PeriodID, d.ItemID) in (select PeriodID, ItemID from INItemPeriodLog where LastRecalc is null)
$$;

-- Posts those of the unposted documents whose cost is current and whose accounts are all there and not blocked.
-- The caller holds their periods (LockOpenPeriod).
create procedure PostDocuments(p_documents DocumentKey[], p_batch text, p_login text)
language plpgsql as $$
begin
    with lines as materialized (
        select * from JournalLines(p_documents)
    ), ready as (
        select SiteID, Sys from unnest(p_documents)
        except
        select SiteID, Sys from UncostedDocuments(p_documents)
        except
        select SiteID, Sys from lines l where not exists (select from GLCOA a where a.COAID = l.COAID and a.Blocked = 0)
    ), posted as (
        update INTransHdr h set Posted = 1
        from ready r
        where (h.SiteID, h.Sys) = (r.SiteID, r.Sys) and h.Posted = 0
        returning h.SiteID, h.Sys, h.TrNo, h.TrType, h.EntityID, h.PeriodID, h.TrDate
    ), journals as (
        insert into GLTRHdr (JournalNo, JournalType, EntityID, PeriodID, TRDate, BatchID, DocSiteID, DocSys,
                             CreatedBy, Approved)
        select TrNo, TrType, EntityID, PeriodID, TrDate, p_batch, SiteID, Sys, p_login, 1
        from posted
        where (SiteID, Sys) in (select SiteID, Sys from lines)
        order by TrDate, Sys
        returning Sys, DocSiteID, DocSys
    )
    insert into GLTRDtl (Sys, LineNo, COAID, Dr1, Cr1, Dr2, Cr2)
    select j.Sys, row_number() over (partition by j.Sys order by l.Amount1 < 0, l.COAID, l.Amount1), l.COAID,
           greatest(l.Amount1, 0), greatest(-l.Amount1, 0), greatest(l.Amount2, 0), greatest(-l.Amount2, 0)
    from journals j
    join lines l on (l.SiteID, l.Sys) = (j.DocSiteID, j.DocSys);
end $$;

-- Deletes the documents' journals and marks them unposted. A document stays posted while the general ledger has its
-- journal posted. The caller holds their periods (LockOpenPeriod).
create procedure UnpostDocuments(p_documents DocumentKey[])
language plpgsql as $$
begin
    delete from GLTRHdr j
    using unnest(p_documents) d
    where (j.DocSiteID, j.DocSys) = (d.SiteID, d.Sys) and j.Posted = 0;

    -- The only writer that may take a posting back (GuardPostedDocument).
    perform set_config('stkbas.writer', 'unposting', true);
    update INTransHdr h set Posted = 0
    from unnest(p_documents) d
    where (h.SiteID, h.Sys) = (d.SiteID, d.Sys)
      and not exists (select from GLTRHdr j where (j.DocSiteID, j.DocSys) = (h.SiteID, h.Sys));
    perform set_config('stkbas.writer', '', true);
end $$;

-- The documents that a posting or unposting run by a login considers, approved or not and posted or not.
create function IN_PostingRange(
    p_date1 date, p_date2 date, p_type1 text, p_type2 text, p_entity1 text, p_entity2 text, p_no1 text, p_no2 text,
    p_login text)
returns setof INTransHdr language sql stable as $$
    select h.*
    from INTransHdr h
    where h.TrDate between p_date1 and p_date2 and h.EntityID between p_entity1 and p_entity2
      and h.TrNo between p_no1 and p_no2 and h.Mf = 0 and h.POS_ = 0 and h.Void_ = 0
      and h.TrType in (select t.TrType from QWTrType t
                       where t.TrType between p_type1 and p_type2 and t.Budget_ = 0
                         and QW_CheckTrType('QW', t.Transcode, p_login, t.TrType) = 1)
$$;

-- The approved documents of a range that are posted (1) or not (0), with their periods locked. They are read again
-- under the lock, so that of two runs at once the second sees what the first has left.
create function LockedDocuments(
    p_posted integer, p_date1 date, p_date2 date, p_type1 text, p_type2 text, p_entity1 text, p_entity2 text,
    p_no1 text, p_no2 text, p_login text)
returns DocumentKey[] language plpgsql as $$
declare
    v_period integer;
    v_periods integer[] := array(
        select distinct PeriodID
        from IN_PostingRange(p_date1, p_date2, p_type1, p_type2, p_entity1, p_entity2, p_no1, p_no2, p_login)
        where Approved = 1 and Posted = p_posted
        order by PeriodID);
begin
    foreach v_period in array v_periods loop
        call LockOpenPeriod(v_period);
    end loop;
    return array(
        select row(SiteID, Sys)::DocumentKey
        from IN_PostingRange(p_date1, p_date2, p_type1, p_type2, p_entity1, p_entity2, p_no1, p_no2, p_login)
        where Approved = 1 and Posted = p_posted and PeriodID = any (v_periods));
end $$;

create function IN_NewPostingSession() returns integer
language sql as $$ select nextval('WorkSessions')::integer $$;

create procedure IN_BatchPosting(
    p_date1 date, p_date2 date, p_type1 text, p_type2 text, p_entity1 text, p_entity2 text, p_no1 text, p_no2 text,
    p_batch text, p_login text, p_session integer)
language plpgsql as $$
declare
    v_documents DocumentKey[];
begin
    perform RequireCaller('IN_BatchPosting', p_login);
    if not exists (select from GLBatchUsers where BatchID = p_batch and LoginID = rtrim(p_login)) then
        raise exception '% may not post into the batch "%".', rtrim(p_login), p_batch using errcode = 'SK001';
    end if;
    v_documents := LockedDocuments(0, p_date1, p_date2, p_type1, p_type2, p_entity1, p_entity2, p_no1, p_no2, p_login);
    call PostDocuments(v_documents, p_batch, rtrim(p_login));

    insert into QW_TempPostTrNo (SessionID, SiteID, Sys, TrNo, Journal)
    select p_session, h.SiteID, h.Sys, h.TrNo, (h.Posted = 0 or j.Sys is not null)::integer
    from unnest(v_documents)
    join INTransHdr h using (SiteID, Sys)
    left join GLTRHdr j on (j.DocSiteID, j.DocSys) = (h.SiteID, h.Sys)
    on conflict (SessionID, SiteID, Sys) do update set Journal = excluded.Journal;
end $$;

create procedure IN_BatchUnPosting(
    p_date1 date, p_date2 date, p_type1 text, p_type2 text, p_entity1 text, p_entity2 text, p_no1 text, p_no2 text,
    p_login text)
language plpgsql as $$
declare
    v_documents DocumentKey[];
begin
    perform RequireCaller('IN_BatchUnPosting', p_login);
    v_documents := LockedDocuments(1, p_date1, p_date2, p_type1, p_type2, p_entity1, p_entity2, p_no1, p_no2, p_login);
    call UnpostDocuments(v_documents);
end $$;
