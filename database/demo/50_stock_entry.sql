-- Stands in for the suite's entry forms while the demo documents are loaded; 61_april.sql drops it.
-- A line goes into the latest document or order. What is left out comes from the item, the order or the stock.
create schema entry;

create function entry.NextNumber(p_type text, p_date date) returns text
language sql as $$
    select format('%s-%s-%s', p_type, to_char(p_date, 'YYMM'), to_char(count(*) + 1, 'FM000'))
    from (select TrType, TrDate from INTransHdr union all select TrType, TrDate from PSTransHdr) numbered
    where TrType = p_type and date_trunc('month', TrDate) = date_trunc('month', p_date)
$$;

create function entry.PeriodOf(p_date date) returns integer
language sql as $$ select PeriodID from QWPeriod where p_date between StartDate and EndDate $$;

create procedure entry.Document(
    p_type text, p_when timestamp, p_partner text = null, p_order text = '', p_contra integer = null,
    p_remarks text = '', p_mf integer = 0, p_back integer = 0, p_ro integer = 0)
language plpgsql as $$
begin
    insert into INTransHdr (SiteID, EntityID, PeriodID, TrNo, TrType, TransCode, TrDate, TrTime, EntryTime, OrderNo,
                            SuppID, CustSellTo, CustTaxTo, CurrencyID, Rate1, Rate2, ContraAcc, Remarks,
                            Mf, MfRet, POS_, RO_, Approved)
    select t.SiteID, t.EntityID, x.PeriodID, entry.NextNumber(p_type, p_when::date), p_type, t.Transcode,
           p_when::date, p_when::time, least(p_when, localtimestamp), p_order, s.SuppID, c.CustID, c.CustID,
           x.CurrencyID, x.Rate, x.Rate / usd.Rate, p_contra, p_remarks,
           p_mf, p_back * (t.Transcode = 20)::integer, p_back * (t.Transcode = 5)::integer, p_ro, 1
    from QWTrType t
    left join APSupplier s on s.SuppID = p_partner
    left join ARCustomer c on c.CustID = p_partner
    join QWXRPeriod x on x.CurrencyID = coalesce(s.CurrencyID, c.CurrencyID, 'IDR')
    join QWXRPeriod usd on usd.CurrencyID = 'USD' and usd.PeriodID = x.PeriodID
    where t.TrType = p_type and x.PeriodID = entry.PeriodOf(p_when::date);
end $$;

create function entry.Latest() returns integer
language sql as $$ select currval(pg_get_serial_sequence('INTransHdr', 'sys'))::integer $$;

-- New stock gets a lot, or serial numbers, named after its date. Stock that leaves takes the oldest at its location,
-- and stock that arrives or comes back keeps the lots with which it left.
create procedure entry.Lots(p_line INTransDtl, p_item INItem, p_date date)
language plpgsql as $$
declare
    v_known integer := (select count(distinct LotID) from INTransLot where ItemID = p_item.ItemID);
    v_stem  text := substr(p_item.ItemID, 4, 3) || to_char(p_date, 'YYMM');
begin
    if p_line.TransCode in (1, 5, 7) and p_item.Lot_ = 1 then
        insert into INTransLot (SiteID, Sys, LineNo, LotID, ItemID, Qty, Expired, ManualRef)
        values (p_line.SiteID, p_line.Sys, p_line.LineNo, v_stem || '-' || chr(65 + v_known), p_item.ItemID, p_line.Qty,
                case when p_item.Inventory_Unit = 'L' then p_date + 540 end, 'Batch ' || v_known + 1);
    elsif p_line.TransCode in (1, 5, 7) then
        insert into INTransLot (SiteID, Sys, LineNo, LotID, ItemID, UniqueID1)
        select p_line.SiteID, p_line.Sys, p_line.LineNo, v_stem || to_char(n, 'FM-000'), p_item.ItemID,
               'W' || 470000 + 37 * n
        from generate_series(v_known + 1, v_known + p_line.Qty::integer) n;
    else
        insert into INTransLot (SiteID, Sys, LineNo, LotID, ItemID, Qty)
        select p_line.SiteID, p_line.Sys, p_line.LineNo, LotID, p_item.ItemID, least(Qty, p_line.Qty - Earlier)
        from (select l.LotID, abs(sum(m.Direction * l.Qty)) as Qty,
                     sum(abs(sum(m.Direction * l.Qty))) over (order by l.LotID) - abs(sum(m.Direction * l.Qty)) Earlier
              from INTransLot l join vINMovement m using (SiteID, Sys, LineNo)
              where l.ItemID = p_item.ItemID and case p_line.TransCode
                  when 4 then (m.Sys, m.LineNo) = (p_line.ShippedSys, p_line.ShippedLineNo)
                  when 22 then (m.Sys, m.LineNo) = (p_line.Sys, p_line.LineNo - 1)
                  else m.LocationID = p_line.LocationID end
              group by l.LotID) lots
        where Qty > 0 and Earlier < p_line.Qty;
    end if;
end $$;

-- The price is per inventory unit; with no quantity it is the amount of a change of value.
create procedure entry.Line(
    p_item text, p_qty numeric, p_price numeric = null, p_at text = null, p_code integer = null, p_unit text = null,
    p_project text = null)
language plpgsql as $$
declare
    v_doc   INTransHdr := (select h from INTransHdr h where Sys = entry.Latest());
    v_item  INItem := (select i from INItem i where ItemID = p_item);
    v_line  INTransDtl;
    v_code  integer := coalesce(p_code, v_doc.TransCode);
    v_per   numeric := coalesce((select Conversion from INUnitSetDtl
                                 where UnitSetID = v_item.UnitSetID and UnitID = p_unit), 1);
    v_order record;
    v_sale  record;
    v_price numeric;
    v_net   numeric;
begin
    select d.* into v_order from PSTransDtl d join PSTransHdr h using (SiteID, Sys)
    where h.TrNo = v_doc.OrderNo and d.ItemID = p_item;
    select Sys, LineNo into v_sale from vINMovement
    where v_code = 4 and TransCode = 3 and ItemID = p_item and CustSellTo = v_doc.CustSellTo
    order by Sys desc limit 1;
    v_price := coalesce(p_price, v_order.UnitPrice, case when v_code in (1, 2) then v_item.Purchase_Price
                                                         when v_code in (3, 4) then v_item.Sales_Price else 0 end);
    v_net := case when p_qty = 0 then v_price else p_qty * v_price end;

    insert into INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, ProjectID, Description, QT, UnitID,
                            Qty, Qty2, UnitPrice, GrossAmt, TaxAmt, NetAmt, OrderSys, OrderLineNo,
                            ShippedSys, ShippedLineNo)
    values (v_doc.SiteID, v_doc.Sys, (select count(*) + 1 from INTransDtl where Sys = v_doc.Sys), v_code, p_item,
            coalesce(p_at, v_order.LocationID, v_item.DEFLOCID), coalesce(p_project, v_order.ProjectID),
            v_item.Description, p_qty / v_per, coalesce(p_unit, v_item.Inventory_Unit), p_qty,
            case when v_item.Unit2 <> '' then p_qty * 0.32 else 0 end, v_price * v_per * sign(p_qty), v_net,
            case when (v_code <= 4 or v_doc.RO_ > 0) and v_doc.CurrencyID = 'IDR' then v_net * 0.11 else 0 end, v_net,
            v_order.Sys, v_order.LineNo, v_sale.Sys, v_sale.LineNo)
    returning * into v_line;

    update INTransHdr
    set GrossAmt = GrossAmt + v_net, TaxAmt = TaxAmt + v_line.TaxAmt, NetAmt = NetAmt + v_net
    where Sys = v_doc.Sys;
    if v_item.Lot_ > 0 and p_qty > 0 then
        call entry.Lots(v_line, v_item, v_doc.TrDate);
    end if;
end $$;

create procedure entry.Move(p_item text, p_qty numeric, p_from text, p_to text, p_price numeric = 0)
language plpgsql as $$
begin
    call entry.Line(p_item, p_qty, p_price, p_from, 21);
    call entry.Line(p_item, p_qty, 0, p_to, 22);
end $$;

create procedure entry.Issue(p_item text, p_qty numeric)
language plpgsql as $$
begin
    call entry.Line(p_item, p_qty, p_code => 8);
end $$;

create procedure entry.NewOrder(p_type text, p_date date, p_partner text, p_reference text, p_queue text = '')
language plpgsql as $$
begin
    insert into PSTransHdr (SiteID, EntityID, PeriodID, TrNo, TrType, TransCode, TrDate, TrTime, TrManualRef,
                            SuppID, CustSellTo, PriceID, CurrencyID, QueueNo, Approved)
    select t.SiteID, t.EntityID, entry.PeriodOf(p_date), entry.NextNumber(p_type, p_date), p_type, t.Transcode,
           p_date, '10:00', p_reference, s.SuppID, c.CustID, case when c.CustID is null then '' else 'RETAIL' end,
           coalesce(s.CurrencyID, c.CurrencyID), p_queue, 1
    from QWTrType t
    left join APSupplier s on s.SuppID = p_partner
    left join ARCustomer c on c.CustID = p_partner
    where t.TrType = p_type;
end $$;

-- Half of the quantity is scheduled after two weeks and the rest after four.
create procedure entry.OrderLine(p_item text, p_qty numeric, p_at text = null, p_project text = null)
language plpgsql as $$
declare
    v_order PSTransHdr := (select h from PSTransHdr h order by Sys desc limit 1);
    v_line  integer := (select count(*) + 1 from PSTransDtl where Sys = v_order.Sys);
begin
    insert into PSTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, ProjectID, Description, QT, UnitID,
                            Qty, Qty2, UnitPrice, NetAmt)
    select v_order.SiteID, v_order.Sys, v_line, v_order.TransCode, p_item, coalesce(p_at, DEFLOCID), p_project,
           Description, p_qty, Inventory_Unit, p_qty, case when Unit2 <> '' then p_qty * 0.32 else 0 end,
           price, price * p_qty
    from INItem, lateral (select case v_order.TransCode when 51 then Purchase_Price else Sales_Price end) p (price)
    where ItemID = p_item;

    insert into PSDtlSchedule (SiteID, Sys, LineNo, DeliveryDate, QT)
    select v_order.SiteID, v_order.Sys, v_line, v_order.TrDate + days, qty
    from (values (14, ceil(p_qty / 2)), (28, p_qty - ceil(p_qty / 2))) parts (days, qty)
    where qty > 0;

    update PSTransHdr set NetAmt = (select sum(NetAmt) from PSTransDtl where Sys = v_order.Sys) where Sys = v_order.Sys;
end $$;
