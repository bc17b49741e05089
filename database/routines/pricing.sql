-- Filling and copying price lists. docs/pricing.md gives the arithmetic in a user's words.

-- 1 when manufacturing costing reads this price list, which may then hold only one line for each item.
create function IN_IsCostingPriceList(p_price text, p_version integer, p_term text) returns integer
language sql stable as $$
    select (exists (select from INCostPreCalc where (PriceID, VersionNo, TOPID2) = (p_price, p_version, p_term))
        or exists (
            select from unnest(array['MF_', 'MF_Rollup']) prefix
            where GetConfig(prefix || 'PriceID', 'G', 'G', '') = p_price
              and GetConfig(prefix || 'TOPID', 'G', 'G', '') = p_term
              and substring(GetConfig(prefix || 'PriceVersionID', 'G', 'G', '') from '-?\d+')::numeric = p_version
        ))::integer
$$;

-- Holds a bulk write to the same rule, for one term or, with null, for all.
create procedure IN_RefuseSecondCostingLines(p_price text, p_version integer, p_term text)
language plpgsql as $$
declare
    v_term text;
    v_item text;
begin
    for v_term in
        select TOP_ID from QWTOPID
        where TOP_ID = coalesce(p_term, TOP_ID) and IN_IsCostingPriceList(p_price, p_version, TOP_ID) = 1
    loop
        select ItemID into v_item from INPriceList where (PriceID, VersionNo, TOP_ID) = (p_price, p_version, v_term)
        group by ItemID having count(*) > 1 order by ItemID limit 1;
        if found then
            raise exception 'Costing reads the price list % version %, TOP ID %, so the item % may have only one line there.',
                p_price, p_version, v_term, v_item using errcode = 'SK001';
        end if;
    end loop;
end $$;

-- Gives every priced item that is not blocked a line under each term that the version has lines for, or under the
-- first term when it has none. An item that is listed in that unit and currency has its line already: the one with
-- the lowest minimum quantity, of which only the price is overwritten.
create procedure IN_DownloadItem(p_price text, p_version integer, p_side text, p_overwrite integer)
language plpgsql as $$
declare
    v_terms text[] := array(select distinct TOP_ID from INPriceList where (PriceID, VersionNo) = (p_price, p_version));
    v_login text := CurrentLogin();
begin
    perform RequireCaller('IN_DownloadItem');
    if cardinality(v_terms) = 0 then
        v_terms := array(select TOP_ID from QWTOPID order by TOP_ID limit 1);
    end if;
    if cardinality(v_terms) = 0 then
        raise exception 'There is no term of payment to list the prices of % under.', p_price using errcode = 'SK001';
    end if;

    insert into INPriceList as line (PriceID, VersionNo, TOP_ID, ItemID, UnitID, CurrencyID, Qty, UnitPrice, DiscPct_,
                                     RegisterDate, RegisterLogin)
    select p_price, p_version, TOP_ID, ItemID, UnitID, CurrencyID, coalesce(listed.Qty, 1), UnitPrice, 1,
           localtimestamp(0), v_login
    from unnest(v_terms) term (TOP_ID)
    cross join (
        select ItemID,
               coalesce(case p_side when 'S' then Sales_Unit else Purchase_Unit end, Inventory_Unit) as UnitID,
               coalesce(case p_side when 'S' then Sales_Ccy else Purchase_Ccy end,
                        (select Currency1 from QWSetup)) as CurrencyID,
               case p_side when 'S' then Sales_Price else Purchase_Price end as UnitPrice
        from INItem where Blocked = 0
    ) item
    left join (
        select TOP_ID, ItemID, UnitID, CurrencyID, min(Qty) as Qty
        from INPriceList where (PriceID, VersionNo) = (p_price, p_version) group by 1, 2, 3, 4
    ) listed using (TOP_ID, ItemID, UnitID, CurrencyID)
    where UnitPrice > 0 and UnitID is not null
    on conflict on constraint INPriceList_pkey do update set UnitPrice = excluded.UnitPrice, ChangeLogin = v_login
    where p_overwrite = 1 and line.UnitPrice <> excluded.UnitPrice;

    call IN_RefuseSecondCostingLines(p_price, p_version, null);
end $$;

-- Gifts go with the last of the lines that they belong to.
create function IN_DropOrphanedGifts() returns trigger
language plpgsql as $$
begin
    delete from INPriceGift g
    where (g.PriceID, g.VersionNo, g.TOP_ID, g.ItemID, g.UnitID, g.Qty) in (
              select PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty from deleted)
      and not exists (
              select from INPriceList l
              where (l.PriceID, l.VersionNo, l.TOP_ID, l.ItemID, l.UnitID, l.Qty)
                  = (g.PriceID, g.VersionNo, g.TOP_ID, g.ItemID, g.UnitID, g.Qty));
    return null;
end $$;

create trigger drop_orphaned_gifts after delete on INPriceList referencing old table as deleted
for each statement execute function IN_DropOrphanedGifts();

-- A price raised by a percentage, and then rounded to the nearest multiple of a step unless that is 0.
create function IN_AdjustedPrice(p_price numeric, p_percent numeric, p_step numeric) returns numeric
language sql immutable as $$
    select case when p_step > 0 then round(p_price * (100 + p_percent) * 0.01 / p_step) * p_step
                else p_price * (100 + p_percent) * 0.01 end
$$;

-- An amount of the first valuation in another currency, at the rate of today's period or else the nearest.
create function IN_FromFirstValuation(p_amount numeric, p_currency text) returns numeric
language plpgsql stable as $$
declare
    v_rate numeric;
begin
    if p_amount = 0 or p_currency = (select Currency1 from QWSetup) then
        return p_amount;
    end if;
    select Rate into v_rate from QWXRPeriod join QWPeriod using (PeriodID) where CurrencyID = p_currency
    order by greatest(StartDate - current_date, current_date - EndDate) limit 1;
    if not found then
        raise exception 'The discount amount cannot be converted, because % has no exchange rate.', p_currency
            using errcode = 'SK001';
    end if;
    return p_amount / v_rate;
end $$;

-- Like unnest, but the planner cannot see the size of the array, and so always hashes it for an "in".
create function IN_Each(p_items text[]) returns setof text
language plpgsql immutable as $$ begin return query select unnest(p_items); end $$;

-- Copies lines with their gifts: of one term to another, or with two nulls of every term to the same one. A new price
-- other than 0 goes to the lines of its unit, currency and minimum quantity.
create procedure IN_CopyPriceLines(
    p_from_price text, p_from_version integer, p_from_term text, p_to_price text, p_to_version integer, p_to_term text,
    p_percent numeric, p_step numeric, p_overwrite integer, p_login text, p_left_out text[] default '{}',
    p_unit text default '', p_currency text default '', p_qty numeric default 0, p_new_price numeric default 0)
language plpgsql as $$
begin
    if p_percent < -100 or p_new_price < 0 then
        raise exception 'Nothing was copied, because the prices would be below 0.' using errcode = 'SK001';
    end if;

    -- The gifts first, while it still shows which lines the destination had. One statement, so that a list that is
    -- copied onto itself reads its gifts before it loses them.
    with copied as (
        select coalesce(p_to_term, TOP_ID) as TOP_ID, ItemID, UnitID, Qty, GiftID, GiftQty, GiftUnitID
        from INPriceGift
        where (PriceID, VersionNo) = (p_from_price, p_from_version) and (p_from_term is null or TOP_ID = p_from_term)
          and ItemID not in (select IN_Each(p_left_out))
    ), replaced as (
        delete from INPriceGift g
        where p_overwrite = 1 and (g.PriceID, g.VersionNo) = (p_to_price, p_to_version)
          and (p_to_term is null or g.TOP_ID = p_to_term) and g.ItemID not in (select IN_Each(p_left_out))
          and exists (select from INPriceList l
                      where (l.PriceID, l.VersionNo, l.TOP_ID, l.ItemID, l.UnitID, l.Qty)
                          = (p_from_price, p_from_version, coalesce(p_from_term, g.TOP_ID), g.ItemID, g.UnitID, g.Qty))
          and not exists (select from copied c
                          where (c.TOP_ID, c.ItemID, c.UnitID, c.Qty, c.GiftID)
                              = (g.TOP_ID, g.ItemID, g.UnitID, g.Qty, g.GiftID))
    )
    insert into INPriceGift (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, GiftID, GiftQty, GiftUnitID)
    select p_to_price, p_to_version, c.* from copied c
    where p_overwrite = 1
       or not exists (select from INPriceList l
                      where (l.PriceID, l.VersionNo, l.TOP_ID, l.ItemID, l.UnitID, l.Qty)
                          = (p_to_price, p_to_version, c.TOP_ID, c.ItemID, c.UnitID, c.Qty))
    on conflict on constraint INPriceGift_pkey do update
    set GiftQty = excluded.GiftQty, GiftUnitID = excluded.GiftUnitID where p_overwrite = 1;

    insert into INPriceList (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, CurrencyID, UnitPrice, BonusQty, Multiple,
                             DiscPct_, Discount, DiscPct2, DiscPct3, DiscPct4, DiscPct5, DiscAmt, Commission,
                             RegisterDate, RegisterLogin)
    select p_to_price, p_to_version, coalesce(p_to_term, TOP_ID), ItemID, UnitID, Qty, CurrencyID,
           case when p_new_price <> 0 and (UnitID, CurrencyID, Qty) = (p_unit, p_currency, p_qty) then p_new_price
                else IN_AdjustedPrice(UnitPrice, p_percent, p_step) end,
           BonusQty, Multiple, DiscPct_, Discount, DiscPct2, DiscPct3, DiscPct4, DiscPct5, DiscAmt, Commission,
           localtimestamp(0), rtrim(p_login)
    from INPriceList
    where (PriceID, VersionNo) = (p_from_price, p_from_version) and (p_from_term is null or TOP_ID = p_from_term)
      and ItemID not in (select IN_Each(p_left_out))
    on conflict on constraint INPriceList_pkey do update
    set (UnitPrice, BonusQty, Multiple, DiscPct_, Discount, DiscPct2, DiscPct3, DiscPct4, DiscPct5, DiscAmt, Commission,
         ChangeLogin)
      = (excluded.UnitPrice, excluded.BonusQty, excluded.Multiple, excluded.DiscPct_, excluded.Discount,
         excluded.DiscPct2, excluded.DiscPct3, excluded.DiscPct4, excluded.DiscPct5, excluded.DiscAmt,
         excluded.Commission, excluded.RegisterLogin)
    where p_overwrite = 1;

    call IN_RefuseSecondCostingLines(p_to_price, p_to_version, p_to_term);
end $$;

-- Copies invoice discounts in the same way; a null currency stands for all. The factors are added to the kind of
-- discount that a tier gives, which stays between nothing and the whole.
create procedure IN_CopyInvoiceDiscounts(
    p_from_price text, p_from_version integer, p_from_term text, p_to_price text, p_to_version integer, p_to_term text,
    p_currency text, p_points numeric[], p_amount numeric, p_overwrite integer)
language sql as $$
    insert into INInvoiceDiscount (PriceID, VersionNo, TOP_ID, CurrencyID, Amount, Qty, MinItem, Commision, DiscPct_,
                                   Discount, Discpct2, Discpct3, Discpct4, Discpct5, DiscAmt)
    select p_to_price, p_to_version, coalesce(p_to_term, TOP_ID), CurrencyID, Amount, Qty, MinItem, Commision, DiscPct_,
           pct[1], pct[2], pct[3], pct[4], pct[5],
           case DiscPct_ when 0 then greatest(DiscAmt + IN_FromFirstValuation(p_amount, CurrencyID), 0) else DiscAmt end
    from INInvoiceDiscount, lateral (
        select array_agg(case DiscPct_ when 0 then given else least(greatest(given + points, 0), 100) end order by n)
        from unnest(array[Discount, Discpct2, Discpct3, Discpct4, Discpct5], p_points)
             with ordinality step (given, points, n)
    ) adjusted (pct)
    where (PriceID, VersionNo) = (p_from_price, p_from_version) and TOP_ID = coalesce(p_from_term, TOP_ID)
      and CurrencyID = coalesce(p_currency, CurrencyID)
    on conflict on constraint INInvoiceDiscount_pkey do update
    set (MinItem, Commision, DiscPct_, Discount, Discpct2, Discpct3, Discpct4, Discpct5, DiscAmt)
      = (excluded.MinItem, excluded.Commision, excluded.DiscPct_, excluded.Discount, excluded.Discpct2,
         excluded.Discpct3, excluded.Discpct4, excluded.Discpct5, excluded.DiscAmt)
    where p_overwrite = 1
$$;

-- A kit is copied whole or not at all: not when one of its items is left out, or already stands under another Gift ID
-- in the destination.
create procedure IN_CopyGiftKits(
    p_from_price text, p_from_version integer, p_to_price text, p_to_version integer, p_overwrite integer,
    p_left_out text[])
language plpgsql as $$
declare
    v_kits INGiftKit[] := array(
        select k from INGiftKit k
        where (k.PriceID, k.VersionNo) = (p_from_price, p_from_version)
          and (p_overwrite = 1 or not exists (
              select from INGiftKit there
              where (there.PriceID, there.VersionNo, there.GiftID, there.TOPID, there.Total)
                  = (p_to_price, p_to_version, k.GiftID, k.TOPID, k.Total)))
          and not exists (
              select from INGiftKitItem i
              where (i.PriceID, i.VersionNo, i.GiftID, i.TOPID, i.Total)
                  = (k.PriceID, k.VersionNo, k.GiftID, k.TOPID, k.Total)
                and (i.ItemID in (select IN_Each(p_left_out)) or exists (
                    select from INGiftKitItem there
                    where (there.PriceID, there.VersionNo, there.TOPID, there.ItemID)
                        = (p_to_price, p_to_version, i.TOPID, i.ItemID)
                      and there.GiftID <> i.GiftID))));
begin
    delete from INGiftKit
    where (PriceID, VersionNo, GiftID, TOPID, Total) in (
        select p_to_price, p_to_version, GiftID, TOPID, Total from unnest(v_kits));

    insert into INGiftKit (PriceID, VersionNo, GiftID, TOPID, Total, UnitID, MinItem, GiftOption, MinValue, Note)
    select p_to_price, p_to_version, GiftID, TOPID, Total, UnitID, MinItem, GiftOption, MinValue, Note
    from unnest(v_kits);

    insert into INGiftKitDtl (PriceID, VersionNo, GiftID, TOPID, Total, No, Type, ItemID, Qty, UnitID, DiscUnit,
                              Multiple, UseSubstitute)
    select p_to_price, p_to_version, GiftID, TOPID, Total, No, Type, ItemID, Qty, d.UnitID, DiscUnit, Multiple,
           UseSubstitute
    from unnest(v_kits) k join INGiftKitDtl d using (PriceID, VersionNo, GiftID, TOPID, Total);

    insert into INGiftKitItem (PriceID, VersionNo, GiftID, TOPID, Total, No, ItemID, Disc1, Disc2, Disc3, Disc4, Disc5,
                               GroupNo, MinQty)
    select p_to_price, p_to_version, GiftID, TOPID, Total, No, ItemID, Disc1, Disc2, Disc3, Disc4, Disc5, GroupNo, MinQty
    from unnest(v_kits) k join INGiftKitItem using (PriceID, VersionNo, GiftID, TOPID, Total);
end $$;

create procedure INCopyPL_TOP(
    p_price text, p_version integer, p_from_term text, p_to_term text, p_factor numeric, p_step numeric,
    p_overwrite integer, p_login text)
language plpgsql as $$
begin
    perform RequireCaller('INCopyPL_TOP', p_login);
    call IN_CopyPriceLines(p_price, p_version, p_from_term, p_price, p_version, p_to_term, p_factor, p_step,
                           p_overwrite, p_login);
end $$;

create procedure INCopyDisc_TOP(
    p_price text, p_version integer, p_currency text, p_from_term text, p_to_term text, p_pct1 numeric, p_pct2 numeric,
    p_pct3 numeric, p_pct4 numeric, p_pct5 numeric, p_amount numeric, p_overwrite integer)
language plpgsql as $$
begin
    perform RequireCaller('INCopyDisc_TOP');
    call IN_CopyInvoiceDiscounts(p_price, p_version, p_from_term, p_price, p_version, p_to_term, p_currency,
                                 array[p_pct1, p_pct2, p_pct3, p_pct4, p_pct5], p_amount, p_overwrite);
end $$;

-- p_mode 2 gives the new price to the lines of one unit, currency and minimum quantity; any other applies the factor
-- and the step.
create procedure INCopy_PriceMaster(
    p_from_price text, p_to_price text, p_from_version integer, p_to_version integer, p_factor numeric, p_step numeric,
    p_pct1 numeric, p_pct2 numeric, p_pct3 numeric, p_pct4 numeric, p_pct5 numeric, p_amount numeric,
    p_overwrite integer, p_login text, p_from_group integer, p_to_group integer, p_from_category integer,
    p_to_category integer, p_from_brand integer, p_to_brand integer, p_from_model integer, p_to_model integer,
    p_mode integer, p_unit text, p_currency text, p_qty numeric, p_new_price numeric)
language plpgsql as $$
declare
    v_from INPriceMaster;
    v_to INPriceMaster;
    -- An item that has no place in a hierarchy lies only in the range that takes in all of it.
    v_left_out text[] := array(
        select ItemID from INItem
        where coalesce(ItemGroupID not between p_from_group and p_to_group, exists (
                  select from INItemGroup h where h.ItemGroupID not between p_from_group and p_to_group))
           or coalesce(ItemCategoryID not between p_from_category and p_to_category, exists (
                  select from INItemCategory h where h.ItemCategoryID not between p_from_category and p_to_category))
           or coalesce(ItemBrandID not between p_from_brand and p_to_brand, exists (
                  select from INItemBrand h where h.ItemBrandID not between p_from_brand and p_to_brand))
           or coalesce(ItemModelID not between p_from_model and p_to_model, exists (
                  select from INItemModel h where h.ItemModelID not between p_from_model and p_to_model)));
begin
    perform RequireCaller('INCopy_PriceMaster', p_login);
    if (p_from_price, p_from_version) = (p_to_price, p_to_version) then
        raise exception 'The price master % version % cannot be copied onto itself.', p_to_price, p_to_version
            using errcode = 'SK001';
    end if;
    select * into v_from from INPriceMaster where (PriceID, VersionNo) = (p_from_price, p_from_version);
    if not found then
        raise exception 'There is no price master % version % to copy from.', p_from_price, p_from_version
            using errcode = 'SK001';
    end if;
    select * into v_to from INPriceMaster where (PriceID, VersionNo) = (p_to_price, p_to_version) for share;
    if not found then
        raise exception 'There is no price master % version % to copy to.', p_to_price, p_to_version
            using errcode = 'SK001';
    end if;

    if p_mode = 2 then
        call IN_CopyPriceLines(p_from_price, p_from_version, null, p_to_price, p_to_version, null, 0, 0,
                               p_overwrite, p_login, v_left_out, p_unit, p_currency, p_qty, p_new_price);
    else
        call IN_CopyPriceLines(p_from_price, p_from_version, null, p_to_price, p_to_version, null, p_factor, p_step,
                               p_overwrite, p_login, v_left_out);
    end if;
    -- A tier of the other family would have a threshold of 0 there, and so apply to every invoice.
    if v_to.MixItemBonus <> 1 and v_to.UseControlQty = v_from.UseControlQty then
        call IN_CopyInvoiceDiscounts(p_from_price, p_from_version, null, p_to_price, p_to_version, null, null,
                                     array[p_pct1, p_pct2, p_pct3, p_pct4, p_pct5], p_amount, p_overwrite);
    end if;
    if v_to.MixItemBonus <> 0 and v_to.MixItemBonus = v_from.MixItemBonus then
        call IN_CopyGiftKits(p_from_price, p_from_version, p_to_price, p_to_version, p_overwrite, v_left_out);
    end if;
end $$;
