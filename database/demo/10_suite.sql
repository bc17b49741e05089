-- The Arunika group: NIAGA trades in furniture and homeware, KARYA makes the furniture. Both work in Jakarta and
-- Surabaya, and keep their books in rupiah and dollars.

insert into QWCountry (CountryID, Name_)
values ('CN', 'China'), ('MY', 'Malaysia'), ('SG', 'Singapore'), ('US', 'United States');

insert into QWCurrency (CurrencyID, Description, FormatType, LocalSymbol) values
    ('IDR', 'Indonesian Rupiah', '#,##0', 'Rp'),
    ('SGD', 'Singapore Dollar', '#,##0.00', 'S$'),
    ('USD', 'US Dollar', '#,##0.00', 'US$');

insert into QWSite (SiteID, Description) values ('JKT', 'Jakarta'), ('SBY', 'Surabaya');

insert into QWEntity (EntityID, Description, TaxID, RE_Account, LYRE_Account, FX_GL_Account, IC_Account, Address) values
    ('NIAGA', 'PT Arunika Niaga', '01.234.567.8-041.000', 13300, 13200, 17100, 11250, 'Jl. Raya Cakung 18, Jakarta'),
    ('KARYA', 'PT Arunika Karya', '02.345.678.9-615.000', 23300, 23200, 27100, 21250, 'Jl. Rungkut Raya 7, Surabaya');

insert into QWHeader1 (EntityID, Line1, Line2) select EntityID, Description, Address from QWEntity;

insert into QWYear (YearID) select generate_series(2025, 2030);

insert into QWPeriod (PeriodID, Description, StartDate, EndDate)
select n, to_char(first_day, 'FMMonth YYYY'), first_day, first_day + interval '1 month - 1 day'
from generate_series(1, 12) n, make_date(2026, n, 1) first_day;

insert into QWXRPeriod (PeriodID, CurrencyID, Rate)
select PeriodID, currency, january + (PeriodID - 1) * monthly_rise
from QWPeriod, (values ('IDR', 1, 0), ('SGD', 12000, 25), ('USD', 16000, 50)) r (currency, january, monthly_rise);

insert into QWTOPID (TOP_ID, Description, Days) values
    ('COD', 'Cash on delivery', 0), ('N14', 'Net 14 days', 14), ('N30', 'Net 30 days', 30), ('N60', 'Net 60 days', 60);

-- A type reads kind-entity-site: GR-NJ is the goods receipt of NIAGA in Jakarta.
insert into QWTrType (TrType, SiteID, EntityID, Description, Transcode, Numbering, Budget_)
select kind || '-' || left(EntityID, 1) || left(SiteID, 1), SiteID, EntityID,
       format('%s %s %s', title, initcap(EntityID), SiteID), code, numbering, budget
from QWEntity, QWSite, (values
    ('GR', 'Goods Receipt',        1, '1', 0),
    ('RR', 'Receipt Return',       2, '1', 0),
    ('SH', 'Shipment',             3, '1', 0),
    ('SR', 'Sales Return',         4, '1', 0),
    ('AD', 'Debit Adjustment',     5, '1', 0),
    ('OH', 'Overhead Allocation',  5, '2', 0),
    ('SC', 'Shipping Cost',        5, '2', 0),
    ('AC', 'Credit Adjustment',    6, '1', 0),
    ('PR', 'Production Receipt',   7, '1', 0),
    ('PB', 'Production Budget',    7, '1', 1),
    ('IS', 'Production Issue',     8, '1', 0),
    ('TR', 'Transfer',            20, '1', 0),
    ('PO', 'Purchase Order',      51, '1', 0),
    ('SO', 'Sales Order',         52, '1', 0)
) k (kind, title, code, numbering, budget);

insert into QWApprovalSet (ApprovalID, Description) values ('WHS', 'Warehouse head'), ('FIN', 'Finance manager');
insert into QWForwarder (ForwarderID, Name_) values ('OWN', 'Own trucks'), ('LSK', 'PT Lintas Selat Kargo');

update QWSetup set
    Currency1 = 'IDR', Currency2 = 'USD',
    ItemSize = 'Size', ItemColor = 'Colour', ItemMaterial = 'Material', ItemMotif = 'Motif',
    UseItemSize_ = 1, UseItemColor_ = 1, UseItemMaterial_ = 1, UseItemMotif_ = 1,
    Unique1Name = 'Maker''s Batch', Unique2Name = 'Certificate No',
    PrjExtFld1 = 'Region', PrjExtFld2 = 'Building Type', PrjExtFld3 = 'Contract No',
    UseGLItemAccounts_ = 1;

insert into QWConfig (Config, Setting) values
    ('PP_UseMFModule', '1'), ('MixItemBonus', '1'), ('IN_ItemShowSpec', '1'), ('IN_ShowServiceHistory', '1'),
    ('IN_UseSpecialIdentItem', '1'), ('IN_UseCustomerInMasterProject', '1'), ('UsePF_and_InvSch', '1'),
    ('IN_MultiEntityTax', '1'), ('UseQWTaxTypeAcc_', '1'), ('IN_VolumeUnitSet', 'VOL'),
    ('MF_UseBaseComp1', '1'), ('MF_BaseComp1', 'Model'),
    ('MF_PriceID', 'COSTING'), ('MF_PriceVersionID', '1'), ('MF_TOPID', 'N30');

call AddLogin('ADMIN', 'Dewi Lestari Wibowo', 3);
call AddLogin('CLERK', 'Budi Santoso', 1);

insert into LoginSites (LoginID, SiteID) values ('ADMIN', 'JKT'), ('ADMIN', 'SBY'), ('CLERK', 'JKT');
insert into LoginEntities (LoginID, EntityID) values ('ADMIN', 'NIAGA'), ('ADMIN', 'KARYA'), ('CLERK', 'NIAGA');

insert into QWTrTypeUsers (LoginID, TrType)
select LoginID, TrType from QWTrType join LoginSites using (SiteID) join LoginEntities using (LoginID, EntityID);

insert into AccessRights (LoginID, RightsKey, Mask)
values ('CLERK', 'TINUnit', 1), ('CLERK', 'TINUnitSet', 1), ('CLERK', 'TINItem', 1);
