-- The set-up window changes this row but cannot create it.
insert into INTableNames (ID) values (1);
