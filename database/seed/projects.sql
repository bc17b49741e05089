call QW_RegisterReport('5010015', 'project_groups');
call QW_RegisterReport('5010016', 'projects');
call QW_RegisterReport('5010017', 'standing_instruction', 'Project E QWP2:ProjectID');
call QW_RegisterReport('5010018', 'financing_request', 'Project E QWP2:ProjectID');
