-- An item's quantity in open orders at the locations that a user may see, in both units.

create function OutstandingQuantities(
    p_code integer, p_period integer, p_item text, p_site1 text, p_site2 text, p_entity1 text, p_entity2 text,
    p_login text, out Qty numeric, out Qty2 numeric)
language plpgsql stable as $$
begin
    select coalesce(sum(o.OpenQty), 0), coalesce(sum(o.OpenQty2), 0) into Qty, Qty2
    from vOpenOrderLine o
    join INLocation l on l.LocationID = o.LocationID
    join INWarehouse w on w.ID = l.WarehouseID
    where o.TransCode = p_code and o.PeriodID = p_period and o.ItemID = p_item
      and w.SiteID between p_site1 and p_site2 and w.EntityID between p_entity1 and p_entity2
      and IN_CheckSiteEntity(w.SiteID, w.EntityID, p_login) = 1;
end $$;

create function SO_OutStandingQty(
    p_period integer, p_item text, p_site1 text, p_site2 text, p_entity1 text, p_entity2 text, p_login text)
returns numeric language sql stable as $$
    select Qty from OutstandingQuantities(52, p_period, p_item, p_site1, p_site2, p_entity1, p_entity2, p_login)
$$;

create function SO_OutStandingQty2(
    p_period integer, p_item text, p_site1 text, p_site2 text, p_entity1 text, p_entity2 text, p_login text)
returns numeric language sql stable as $$
    select Qty2 from OutstandingQuantities(52, p_period, p_item, p_site1, p_site2, p_entity1, p_entity2, p_login)
$$;

create function PO_OutStandingQty(
    p_period integer, p_item text, p_site1 text, p_site2 text, p_entity1 text, p_entity2 text, p_login text)
returns numeric language sql stable as $$
    select Qty from OutstandingQuantities(51, p_period, p_item, p_site1, p_site2, p_entity1, p_entity2, p_login)
$$;

create function PO_OutStandingQty2(
    p_period integer, p_item text, p_site1 text, p_site2 text, p_entity1 text, p_entity2 text, p_login text)
returns numeric language sql stable as $$
    select Qty2 from OutstandingQuantities(51, p_period, p_item, p_site1, p_site2, p_entity1, p_entity2, p_login)
$$;
