insert into INItemSpec (ItemID, No_, Property, Standard) values
    ('EL-FAN-01',  1, 'Supply',           '220 V, 50 Hz, 65 W'),
    ('EL-FAN-01',  2, 'Blades',           'Five, walnut veneer, 132 cm sweep'),
    ('EL-FAN-01',  3, 'Speeds',           'Three, reversible'),
    ('FG-CHR-01',  1, 'Timber',           'Plantation teak, grade A'),
    ('FG-CHR-01',  2, 'Moisture content', '10 to 12 %'),
    ('FG-CHR-01',  3, 'Finish',           'Clear lacquer, three coats'),
    ('FG-CHR-01',  4, 'Safe load',        '130 kg'),
    ('RM-TEAK-01', 1, 'Moisture content', 'At most 12 %');

-- An advance to a supplier and one from a customer, both paid.
with advance as (
    insert into RPTransHdr (SiteID, EntityID, PeriodID, TrNo, TrType, TrDate, DueDate, SuppID, CustID, CurrencyID,
                            NetAmt, PaidAmt, Approved, Posted)
    values ('SBY', 'KARYA', 2, 'PA-KS-2602-0001', 'PA', '2026-02-10', '2026-02-10', 'S001', null, 'IDR', 15e6, 15e6, 1, 1),
           ('JKT', 'NIAGA', 2, 'SA-NJ-2602-0001', 'SA', '2026-02-16', '2026-02-16', null, 'C001', 'IDR', 5e6, 5e6, 1, 1)
    returning *)
insert into RPTransDtl (SiteID, Sys, LineNo, ItemID, Description, NetAmt)
select SiteID, Sys, 1, case TrType when 'PA' then 'SV-ADV-AP' else 'SV-ADV-AR' end, 'Down payment', NetAmt from advance;
