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
                p_price, p_version, v_term, v_item;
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
    if cardinality(v_terms) = 0 then
        v_terms := array(select TOP_ID from QWTOPID order by TOP_ID limit 1);
    end if;
    if cardinality(v_terms) = 0 then
        raise exception 'There is no term of payment to list the prices of % under.', p_price;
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
