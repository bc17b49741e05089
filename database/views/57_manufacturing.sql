-- The items that a bill of material can use.
--@ COMPONENTS CMP "component" key (ItemID)
create view Components (
    ItemID,      --: varchar(30)
    Description, --: varchar(250)
    ItemType,    --: smallint
    UnitSetID,   --: varchar(5)
    Blocked      --: smallint
) as
select ItemID, Description, ItemType, UnitSetID, Blocked from INItem;
