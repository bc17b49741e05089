-- The checks and copies of routings and bills of material.

-- 1 when the item may go into the parent; 0 when it is the parent, or contains it at any depth. Each item is visited
-- once, so the search also ends on data that has a loop already.
create function IN_CheckBOM(p_parent text, p_item text) returns integer
language sql stable as $$
    with recursive below (ItemID) as (
        select p_item
        union
        select b.ItemID::text from INBOM b join below on b.ParentID = below.ItemID
    )
    select (not exists (select from below where ItemID = p_parent))::integer
$$;

-- How many work centres outside the site the item's own routing of this number passes through. An empty site,
-- which a bill has until its first line, rules nothing out.
create function MF_CheckBOMCrossSite(p_site text, p_item text, p_routing integer) returns integer
language sql stable as $$
    select count(distinct WCID)::integer
    from MF_Routing r join MF_RoutingDtl using (Sys) join MF_WorkCenter w using (WCID)
    where (r.ItemID, r.RouID) = (p_item, p_routing) and w.SiteID <> nullif(p_site, '')
$$;

-- Stores an operation as a new row, with the machines of the row that it was read from.
create procedure MF_InsertOperationCopy(p_operation MF_RoutingDtl)
language plpgsql as $$
declare
    v_copy MF_RoutingDtl := p_operation;
begin
    v_copy.Sys2 := nextval(pg_get_serial_sequence('MF_RoutingDtl', 'sys2'));
    insert into MF_RoutingDtl select (v_copy).*;
    insert into MF_RoutingDtlMch (Sys2, McID, ProdRate, CycleTime, SetTime, WaitTime, TrfLot, TrfLotQty, Yield, QtyMch,
                                  QtyMan, FixedLT, WeightF, ToolkitID)
    select v_copy.Sys2, McID, ProdRate, CycleTime, SetTime, WaitTime, TrfLot, TrfLotQty, Yield, QtyMch,
           QtyMan, FixedLT, WeightF, ToolkitID
    from MF_RoutingDtlMch where Sys2 = p_operation.Sys2 order by Sys3;
end $$;

-- Copies the routing p_sys with its operations and machines. The other source values only name it in messages.
create procedure MF_CopyRouting(
    p_sys integer, p_from_routing integer, p_from_item text, p_from_qty numeric,
    p_to_routing integer, p_to_item text, p_to_qty numeric, p_overwrite integer, p_login text)
language plpgsql as $$
declare
    v_sys       integer;
    v_operation MF_RoutingDtl;
begin
    perform RequireCaller('MF_CopyRouting', p_login);
    if not exists (select from INItem where ItemID = p_to_item) then
        raise exception 'The item "%" does not exist.', p_to_item using errcode = 'SK001';
    end if;
    delete from MF_Routing where p_overwrite = 1 and (ItemID, RouID) = (p_to_item, p_to_routing) and Sys <> p_sys;
    if exists (select from MF_Routing where (ItemID, RouID) = (p_to_item, p_to_routing)) then
        raise exception 'The item % has a routing % already.', p_to_item, p_to_routing using errcode = 'SK001';
    end if;

    insert into MF_Routing (RouID, ItemID, Description, UptoQty, QtyRou, MfLocationID, RegisterDate, RegisterLogin)
    select p_to_routing, p_to_item, Description, p_to_qty, QtyRou, MfLocationID, localtimestamp(0), p_login
    from MF_Routing where Sys = p_sys
    returning Sys into v_sys;
    if not found then
        raise exception 'Routing % of the item % (up to %) no longer exists.', p_from_routing, p_from_item, p_from_qty
            using errcode = 'SK001';
    end if;
    for v_operation in select * from MF_RoutingDtl where Sys = p_sys order by Sys2 loop
        v_operation.Sys := v_sys;
        call MF_InsertOperationCopy(v_operation);
    end loop;
end $$;

-- Copies the operation p_sys2 with its machines. p_mode 0 adds the target revision, 1 overwrites it, and 2 adds it
-- after ending the open-ended revision on the day before. The copy expires with its source if that is still to come,
-- and before the next revision of the target starts; otherwise it is open-ended.
create procedure MF_CopyRoutingDtl(
    p_sys2 integer, p_sys integer, p_from_operation integer, p_to_operation integer, p_from_rev integer,
    p_to_rev integer, p_effective date, p_mode integer)
language plpgsql as $$
declare
    v_copy MF_RoutingDtl;
    v_rev  integer;
begin
    perform RequireCaller('MF_CopyRoutingDtl');
    perform from MF_Routing where Sys = p_sys for no key update;
    select * into v_copy from MF_RoutingDtl where (Sys2, Sys) = (p_sys2, p_sys);
    if not found then
        raise exception 'Operation %, revision %, no longer exists.', p_from_operation, p_from_rev
            using errcode = 'SK001';
    end if;
    if p_mode = 1 then
        delete from MF_RoutingDtl where (Sys, OperNo, Rev) = (p_sys, p_to_operation, p_to_rev) and Sys2 <> p_sys2;
    elsif p_mode = 2 then
        update MF_RoutingDtl set Date_Expired = p_effective - 1
        where (Sys, OperNo) = (p_sys, p_to_operation) and Date_Expired is null
          and coalesce(Date_Effective, '-infinity') < p_effective;
    end if;

    select min(Rev) filter (where daterange(Date_Effective, Date_Expired, '[]') @> p_effective),
           least(min(Date_Effective) filter (where Date_Effective > p_effective) - 1,
                 case when v_copy.Date_Expired >= p_effective then v_copy.Date_Expired end)
    into v_rev, v_copy.Date_Expired
    from MF_RoutingDtl where (Sys, OperNo) = (p_sys, p_to_operation) and Rev <> p_to_rev;
    if v_rev is not null then
        raise exception 'Revision % of operation % is in effect on %.', v_rev, p_to_operation,
            to_char(p_effective, 'DD-MM-YYYY') using errcode = 'SK001';
    end if;

    if p_mode = 1 and (v_copy.OperNo, v_copy.Rev) = (p_to_operation, p_to_rev) then
        update MF_RoutingDtl set Date_Effective = p_effective, Date_Expired = v_copy.Date_Expired where Sys2 = p_sys2;
    else
        v_copy.OperNo := p_to_operation;
        v_copy.Rev := p_to_rev;
        v_copy.Date_Effective := p_effective;
        call MF_InsertOperationCopy(v_copy);
    end if;
end $$;

-- Copies one revision of a bill. Within one routing the source revision then expires on the day before the copy.
create procedure INCopy_BOM(
    p_parent text, p_from_routing integer, p_from_rev integer, p_to_routing integer, p_to_rev integer,
    p_effective date, p_expired date, p_login text)
language plpgsql as $$
declare
    v_item text;
    v_rev  integer;
begin
    perform RequireCaller('INCopy_BOM', p_login);
    perform from INItem where ItemID = p_parent for no key update;
    if exists (select from INBOM where (ParentID, RouID, Revision) = (p_parent, p_to_routing, p_to_rev)) then
        raise exception 'Routing % of the item % has a revision % already.', p_to_routing, p_parent, p_to_rev
            using errcode = 'SK001';
    end if;
    if p_to_routing = p_from_routing then
        if exists (select from INBOM where (ParentID, RouID, Revision) = (p_parent, p_from_routing, p_from_rev)
                                       and Date_Effective >= p_effective) then
            raise exception 'The copy must take effect later than every line of revision %.', p_from_rev
                using errcode = 'SK001';
        end if;
        update INBOM set Date_Expired = p_effective - 1, ChangeLogin = p_login
        where (ParentID, RouID, Revision) = (p_parent, p_from_routing, p_from_rev) and Date_Expired <> p_effective - 1;
    end if;

    insert into INBOM (ParentID, ItemID, SeqNo, Qty, UnitID, LocationID, Date_Effective, Date_Expired, LeadTime, ScrapF,
                       DisplayGroup, DisplaySeq, RouID, Revision, Scrap, ScrapQty, QtyBOM, OperNo, RegisterDate,
                       RegisterLogin, Remarks)
    select ParentID, ItemID, SeqNo, Qty, UnitID, LocationID, p_effective, p_expired, LeadTime, ScrapF,
           DisplayGroup, DisplaySeq, p_to_routing, p_to_rev, Scrap, ScrapQty, QtyBOM, OperNo, localtimestamp(0),
           p_login, Remarks
    from INBOM where (ParentID, RouID, Revision) = (p_parent, p_from_routing, p_from_rev);
    if not found then
        raise exception 'Routing % of the item % has no revision %.', p_from_routing, p_parent, p_from_rev
            using errcode = 'SK001';
    end if;

    select ItemID, other.Revision into v_item, v_rev
    from INBOM written join INBOM other using (ParentID, ItemID, RouID, OperNo)
    where (ParentID, RouID) = (p_parent, p_to_routing) and other.Revision <> written.Revision
      and (RouID, written.Revision) in ((p_to_routing, p_to_rev), (p_from_routing, p_from_rev))
      and written.Date_Effective <= other.Date_Expired and other.Date_Effective <= written.Date_Expired
    order by ItemID, other.Revision = p_to_rev, other.Revision limit 1;
    if found then
        raise exception 'The dates would overlap those of the component % in revision %.', v_item, v_rev
            using errcode = 'SK001';
    end if;
end $$;

-- Makes an item in the image of another, without what identifies that one or tells its history.
create procedure IN_InsertItemCopy(p_from text, p_to text)
language plpgsql as $$
declare
    v_item INItem;
begin
    if p_to = '' or QW_CheckPunctuation(p_to) = 1 then
        raise exception 'The item ID "%" is empty, or contains a quotation mark or a space.', p_to
            using errcode = 'SK001';
    elsif exists (select from INItem where ItemID = p_to) then
        raise exception 'The item "%" already exists.', p_to using errcode = 'SK001';
    end if;
    select * into v_item from INItem where ItemID = p_from;
    if not found then
        raise exception 'The item "%" does not exist.', p_from using errcode = 'SK001';
    end if;
    insert into INItem
    select * from jsonb_populate_record(v_item, jsonb_build_object(
        'itemid', p_to, 'old_id', '', 'barcode', '', 'cust_itemid', '', 'cust_desc', '', 'supp_itemid', '',
        'supp_desc', '', 'lasttransdate', null, 'lasttranscode', 0, 'registerdate', localtimestamp(0),
        'registerby', CurrentLogin(), 'changedby', ''));
end $$;

-- Copies an item's bill, its routings or both to another item, which p_new_item creates first.
create procedure INCopy_ItemBOM(
    p_from text, p_to text, p_overwrite integer, p_bill integer, p_routings integer, p_new_item integer)
language plpgsql as $$
declare
    v_routing MF_Routing;
begin
    perform RequireCaller('INCopy_ItemBOM');
    if p_from = p_to then
        raise exception 'The item % cannot be copied onto itself.', p_from using errcode = 'SK001';
    end if;
    if p_new_item = 1 then
        call IN_InsertItemCopy(p_from, p_to);
    end if;
    for v_routing in select * from MF_Routing where ItemID = p_from and p_routings = 1 order by RouID loop
        call MF_CopyRouting(v_routing.Sys, v_routing.RouID, p_from, v_routing.UptoQty,
                            v_routing.RouID, p_to, v_routing.UptoQty, p_overwrite, CurrentLogin());
    end loop;
    if p_bill = 1 then
        if IN_CheckBOM(p_to, p_from) <> 1 then
            raise exception 'The item % goes into %, so it cannot take its bill of material.', p_to, p_from
                using errcode = 'SK001';
        end if;
        delete from INBOM where p_overwrite = 1 and ParentID = p_to;
        insert into INBOM
        select copy.* from INBOM b, jsonb_populate_record(b, jsonb_build_object(
            'parentid', p_to, 'registerdate', localtimestamp(0), 'registerlogin', CurrentLogin(), 'changelogin', '')) copy
        where b.ParentID = p_from;
    end if;
end $$;
