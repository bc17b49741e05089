-- Registers a report file under a number. Each parameter reads 'Name Kind Value', or 'Name:DataType Kind Value'.
create procedure QW_RegisterReport(p_report text, p_file text, variadic p_parameters text[] default '{}')
language plpgsql as $$
declare
    v_parameter text;
    v_parts     text[];
begin
    insert into QW_PrintButtonReportFile (ReportID, ReportFile) values (p_report, p_file);
    foreach v_parameter in array p_parameters loop
        v_parts := regexp_match(v_parameter, '^([^ :]+)(?::(\w+))? +([SEU])(?: +(.*))?$');
        if v_parts is null then
            raise exception 'Report %: the parameter "%" does not read "Name Kind Value".', p_report, v_parameter;
        end if;
        insert into QW_PrintButtonParameter (ReportID, ParamName, DataType, Kind, Value)
        values (p_report, v_parts[1], coalesce(v_parts[2], 'String'), v_parts[3], coalesce(v_parts[4], ''));
    end loop;
end $$;
