-- Copying overhead rules and their details. A copy only adds: what its target already has stays as it is, and a
-- copy into a period that does not exist, as when none was chosen, copies nothing.

create procedure IN_CopyOvhAllocation(p_from text, p_to text, p_from_period integer, p_to_period integer)
language sql as $$
    select RequireCaller('IN_CopyOvhAllocation');
    insert into INOvhAllocItems (PeriodID, OvhID, ItemID)
    select p_to_period, p_to, ItemID from INOvhAllocItems where PeriodID = p_from_period and OvhID = p_from
    on conflict do nothing;

    insert into INOvhAllocTypes (PeriodID, OvhID, TrType)
    select p_to_period, p_to, TrType from INOvhAllocTypes where PeriodID = p_from_period and OvhID = p_from
    on conflict do nothing;
$$;

create procedure IN_CopyAllOvh2Period(p_from_period integer, p_to_period integer)
language plpgsql as $$
declare
    v_rule text;
begin
    perform RequireCaller('IN_CopyAllOvh2Period');
    for v_rule in
        insert into INStdOvh (PeriodID, OvhID, Remarks, COAID1, COAID2, AllocAcc, FactorType, DBAdjType, Pct, AllocType)
        select p_to_period, OvhID, Remarks, COAID1, COAID2, AllocAcc, FactorType, DBAdjType, Pct, AllocType
        from INStdOvh where PeriodID = p_from_period and exists (select from QWPeriod where PeriodID = p_to_period)
        on conflict do nothing
        returning OvhID
    loop
        call IN_CopyOvhAllocation(v_rule, v_rule, p_from_period, p_to_period);
    end loop;
end $$;

create procedure IN_CopyItem2Ovh(
    p_rule text, p_group1 integer, p_group2 integer, p_item1 text, p_item2 text, p_period integer)
language sql as $$
    select RequireCaller('IN_CopyItem2Ovh');
    insert into INOvhAllocItems (PeriodID, OvhID, ItemID)
    select p_period, p_rule, ItemID from INItem
    where coalesce(ItemGroupID, 0) between p_group1 and p_group2 and ItemID between p_item1 and p_item2
    on conflict do nothing
$$;
