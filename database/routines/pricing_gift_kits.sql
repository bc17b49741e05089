-- Gives another qualifying item of a gift kit, or with p_all every other one, the five discounts of p_from_item.
create procedure INCopyItemDisc(
    p_price text, p_version integer, p_gift text, p_term text, p_total numeric, p_from_item text, p_to_item text,
    p_all integer)
language plpgsql as $$
declare
    v_source INGiftKitItem;
begin
    perform RequireCaller('INCopyItemDisc');
    select * into v_source from INGiftKitItem
    where (PriceID, VersionNo, GiftID, TOPID, Total, ItemID) = (p_price, p_version, p_gift, p_term, p_total, p_from_item)
    order by No limit 1;
    if not found then
        raise exception 'The gift kit % has no qualifying item "%" to copy the discounts of.', p_gift, p_from_item
            using errcode = 'SK001';
    end if;

    update INGiftKitItem
    set (Disc1, Disc2, Disc3, Disc4, Disc5)
        = (v_source.Disc1, v_source.Disc2, v_source.Disc3, v_source.Disc4, v_source.Disc5)
    where (PriceID, VersionNo, GiftID, TOPID, Total) = (p_price, p_version, p_gift, p_term, p_total)
      and (p_all = 1 or ItemID = p_to_item);
    if not found then
        raise exception 'The gift kit % has no qualifying item "%" to copy the discounts to.', p_gift, p_to_item
            using errcode = 'SK001';
    end if;
end $$;
