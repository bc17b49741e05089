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

-- Every bill of material as it is printed: its lines, with the names of the parent and of the components.
--@ BOMLIST BOML "bill-of-material line" key (ParentID, ItemID, RouID, Revision, OperNo)
create view BOMList (
    ParentID,       --: varchar(30)
    ParentName,     --: varchar(250)
    RouID,          --: integer
    Revision,       --: integer
    SeqNo,          --: smallint
    ItemID,         --: varchar(30)
    Description,    --: varchar(250)
    OperNo,         --: integer
    Qty,            --: numeric(19,4)
    UnitID,         --: varchar(5)
    QtyBOM,         --: numeric(19,4)
    ScrapQty,       --: numeric(19,4)
    ScrapF,         --: numeric(19,4)
    LocationID,     --: varchar(10)
    Date_Effective, --: date
    Date_Expired    --: date
) as
select b.ParentID, p.Description, b.RouID, b.Revision, b.SeqNo, b.ItemID, c.Description, b.OperNo, b.Qty, b.UnitID,
       b.QtyBOM, b.ScrapQty, b.ScrapF, b.LocationID, b.Date_Effective, b.Date_Expired
from INBOM b
join INItem p on p.ItemID = b.ParentID
join Components c on c.ItemID = b.ItemID;
