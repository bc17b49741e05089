--@ VINGIFTKITDTL vINGK "benefit line" key (PriceID, VersionNo, GiftID, TOPID, Total, No)
create view vINGiftKitDtl (
    PriceID,    --: varchar(10)
    VersionNo,  --: integer
    GiftID,     --: varchar(10)
    TOPID,      --: varchar(10)
    Total,      --: numeric(19,4)
    No,         --: integer
    Description --: varchar(250)
) as
select d.PriceID, d.VersionNo, d.GiftID, d.TOPID, d.Total, d.No,
       case d.Type
           when 0 then 'Discount Amount'
           when 1 then coalesce(i.Description, 'Item Bonus')
           when 2 then 'Discount Percentage'
           when 3 then 'Override Line Discount 5'
           when 4 then 'Override Line Discount 5 / Item'
       end
from INGiftKitDtl d
left join INItem i using (ItemID);
