insert into WAPDailyNews (EntryTime, News, FromDate, ToDate, Added_By) values
    ('2026-02-13', 'The Lebaran promotion starts on Sunday: 5% off kitchenware and textiles.', '2026-02-13', '2026-03-31', 'ADMIN'),
    ('2026-03-02', 'Teak dining chairs are back in stock in Jakarta.', null, null, 'ADMIN'),
    ('2026-03-23', 'Stock count on 31 March: no shipments after noon.', '2026-03-23', '2026-03-31', 'ADMIN');

insert into WAPDailyNewsEntities (Sys, EntityID) values (1, 'NIAGA'), (2, 'NIAGA'), (3, 'NIAGA'), (3, 'KARYA');
