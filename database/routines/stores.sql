-- Locking the set makes two users who add a line at the same moment take turns, so each sees the other's number.
create function NumberUnitSetLine() returns trigger
language plpgsql as $$
begin
    perform from INUnitSet where UnitSetID = new.UnitSetID for no key update;
    select coalesce(max(No_), 0) + 1 into new.No_ from INUnitSetDtl where UnitSetID = new.UnitSetID;
    return new;
end $$;

create trigger number_line before insert on INUnitSetDtl
for each row when (new.No_ = 0) execute function NumberUnitSetLine();
