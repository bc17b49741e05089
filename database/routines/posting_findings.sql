-- Documents that a period-end window stops at, and that its list or report then names.

-- Those of a posting run that are due a journal and have none within the run's ranges.
create function IN_MissingJournals(
    p_session integer, p_date1 date, p_date2 date, p_type1 text, p_type2 text, p_entity1 text, p_entity2 text,
    p_no1 text, p_no2 text)
returns table (SiteID text, Sys integer) language sql stable as $$
    select t.SiteID, t.Sys
    from QW_TempPostTrNo t
    where t.SessionID = p_session and t.Journal = 1
      and not exists (select from GLTRHdr j
                      where j.JournalNo = t.TrNo and j.JournalNo between p_no1 and p_no2
                        and j.TRDate between p_date1 and p_date2 and j.JournalType between p_type1 and p_type2
                        and j.EntityID between p_entity1 and p_entity2
                        -- Another site's document may have the same number.
                        and coalesce(j.DocSiteID, t.SiteID) = t.SiteID)
$$;

-- The transfers of a period that have an odd number of lines.
create function IN_UnpairedTransfers(p_period integer)
returns table (SiteID text, Sys integer) language sql stable as $$
    select h.SiteID, h.Sys
    from INTransHdr h
    join INTransDtl d using (SiteID, Sys)
    where h.PeriodID = p_period and h.TransCode = 20 and h.RO_ in (0, 1, 2) and h.Void_ = 0 and h.TrNo not like ':%'
    group by h.SiteID, h.Sys
    having count(*) % 2 = 1
$$;
