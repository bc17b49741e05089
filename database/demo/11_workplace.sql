-- The supervisor starts in the trading company, where most of the business is.
insert into PreservedValues (LoginID, Module, Section, Entry, Value)
values ('ADMIN', 'Host', 'Workplace', 'Entity', 'NIAGA');
