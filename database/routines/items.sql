-- The next automatic ID of a master: the components that its format names, and then a running number.
--
-- A component is named by the caption of a hierarchy or an attribute, or is 'Entity' or 'Site'; one without a value
-- is left out. A hierarchy's number is filled with zeros to the component's length, and a text is cut to it.
-- Taking the number locks the format's row, so no two callers get the same one. An ID that an item has is passed over.
-- The two spare components are for masters that other modules number.
create function QWGetNewMasterID(
    p_master text, p_entity text, p_site text, p_spare1 text, p_spare2 text,
    p_group text, p_category text, p_brand text, p_model text,
    p_group_name text, p_category_name text, p_brand_name text, p_model_name text,
    p_size text, p_color text, p_material text, p_motif text,
    p_size_name text, p_color_name text, p_material_name text, p_motif_name text)
returns text language plpgsql as $$
declare
    v_format QWSetupAutomaticID;
    v_prefix text;
    v_id     text;
begin
    perform RequireCaller('QWGetNewMasterID');
    select * into v_format from QWSetupAutomaticID where masterID = p_master for update;
    if not found then
        raise exception 'There is no automatic ID format for "%".', p_master using errcode = 'SK001';
    end if;

    select string_agg(case when known.is_number then lpad(known.value, greatest(part.most, length(known.value)), '0')
                           when part.most > 0 then left(known.value, part.most)
                           else known.value end, v_format.Separator order by part.place)
    into v_prefix
    from (values (1, v_format.Component1, v_format.MaxLength1), (2, v_format.Component2, v_format.MaxLength2),
                 (3, v_format.Component3, v_format.MaxLength3), (4, v_format.Component4, v_format.MaxLength4),
                 (5, v_format.Component5, v_format.MaxLength5)) part (place, caption, most)
    join (values (p_group_name, p_group, true), (p_category_name, p_category, true), (p_brand_name, p_brand, true),
                 (p_model_name, p_model, true), (p_size_name, p_size, false), (p_color_name, p_color, false),
                 (p_material_name, p_material, false), (p_motif_name, p_motif, false), ('Entity', p_entity, false),
                 ('Site', p_site, false), ('Spare1', p_spare1, false), ('Spare2', p_spare2, false)
         ) known (caption, value, is_number) using (caption)
    where caption <> '' and known.value <> '';

    loop
        v_format.LastNumber := v_format.LastNumber + 1;
        v_id := concat_ws(v_format.Separator, v_prefix, lpad(
            v_format.LastNumber::text, greatest(v_format.NumberLength, length(v_format.LastNumber::text)), '0'));
        exit when p_master <> 'INItem' or not exists (select from INItem where ItemID = v_id);
    end loop;
    update QWSetupAutomaticID set LastNumber = v_format.LastNumber where masterID = p_master;
    return v_id;
end $$;
