insert into QWSetup (ID) values (1);
insert into QWSetupAutomaticID (masterID, Autonumber) values ('INItem', 0);

-- The country that a new warehouse starts with.
insert into QWCountry (CountryID, Name_) values ('ID', 'Indonesia');
