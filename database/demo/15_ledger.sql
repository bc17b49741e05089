-- Both entities have the same chart. Account 1310 is COAID 11310, code N-1310, in NIAGA and 21310, K-1310, in KARYA.
create temporary table Chart (EntityID, base) as values ('NIAGA', 10000), ('KARYA', 20000);

insert into GLCOA (COAID, Code_, LongDesc, EntityID, AccType, SystemAcc_, CurrencyID, Blocked)
select base + account, left(EntityID, 1) || '-' || account, title, EntityID, type, kind,
       case when account = 1130 then 'USD' when kind = 6 then 'IDR' end, (account = 1390)::integer
from Chart, (values
    (1110, 'Cash on Hand',                        'A',  6),
    (1120, 'Bank Current Account, Rupiah',        'A',  6),
    (1130, 'Bank Current Account, Dollar',        'A',  6),
    (1140, 'Project Escrow Account',              'A',  6),
    (1210, 'Trade Receivables',                   'A',  2),
    (1220, 'Goods Shipped, Not Invoiced',         'A',  2),
    (1250, 'Inter-company Account',               'A',  0),
    (1310, 'Inventory, Merchandise',              'A',  1),
    (1320, 'Inventory, Raw Materials',            'A',  1),
    (1330, 'Inventory, Sub-assemblies',           'A',  1),
    (1340, 'Inventory, Finished Goods',           'A',  1),
    (1350, 'Inventory, Tools',                    'A',  1),
    (1360, 'Goods in Transit',                    'A',  1),
    (1370, 'Work in Process',                     'A',  8),
    (1390, 'Inventory, Discontinued Lines',       'A',  1),
    (1410, 'Advances to Suppliers',               'A',  5),
    (1420, 'VAT In',                              'A', 10),
    (1430, 'Prepaid Income Tax',                  'A', 10),
    (1610, 'Machinery and Equipment',             'A',  7),
    (2110, 'Trade Payables',                      'L',  3),
    (2120, 'Goods Received, Not Invoiced',        'L',  3),
    (2210, 'Advances from Customers',             'L',  4),
    (2310, 'VAT Out',                             'L', 10),
    (2320, 'Income Tax Withheld',                 'L', 10),
    (2410, 'Freight Clearing',                    'L',  0),
    (2510, 'Project Bank Loan',                   'L',  6),
    (2520, 'Revolving Bank Loan',                 'L',  6),
    (3100, 'Share Capital',                       'C',  0),
    (3200, 'Retained Earnings, Prior Years',      'C',  9),
    (3300, 'Retained Earnings, Current Year',     'C',  9),
    (4110, 'Sales',                               'R',  1),
    (4115, 'Sales, Not Invoiced',                 'R',  1),
    (4210, 'Sales Returns',                       'R',  1),
    (4215, 'Sales Returns, Not Invoiced',         'R',  1),
    (4310, 'Item Discounts',                      'R',  1),
    (4315, 'Item Discounts, Not Invoiced',        'R',  1),
    (4320, 'Invoice Discounts',                   'R',  1),
    (4325, 'Invoice Discounts, Not Invoiced',     'R',  1),
    (4410, 'Customer Differences',                'R',  1),
    (5110, 'Cost of Goods Sold',                  'E',  1),
    (5210, 'Inventory Material Variance',         'E',  8),
    (5220, 'Inventory Overhead Variance',         'E',  8),
    (5230, 'Inventory Labour Variance',           'E',  8),
    (5310, 'WIP Material Variance',               'E',  8),
    (5320, 'WIP Overhead Variance',               'E',  8),
    (5330, 'WIP Labour Variance',                 'E',  8),
    (5410, 'COGS Material Variance',              'E',  8),
    (5420, 'COGS Overhead Variance',              'E',  8),
    (5430, 'COGS Labour Variance',                'E',  8),
    (5510, 'Stock Adjustments',                   'E',  0),
    (5610, 'Direct Labour, Wages',                'E',  0),
    (5620, 'Direct Labour, Overtime',             'E',  0),
    (5690, 'Direct Labour Applied',               'E',  0),
    (5710, 'Factory Electricity',                 'E',  0),
    (5720, 'Factory Maintenance',                 'E',  0),
    (5730, 'Factory Depreciation',                'E',  0),
    (5790, 'Factory Overhead Applied',            'E',  0),
    (6110, 'Delivery Expense',                    'E',  0),
    (6210, 'Outside Services',                    'E',  0),
    (7100, 'Exchange Gain or Loss',               'E',  0)
) a (account, title, type, kind);

insert into GLCFGroup2 (GroupID, Description) values (1, 'Operating'), (2, 'Investing'), (3, 'Financing');
insert into GLCashFlow (CashFlowID, Description, GroupID)
values (10, 'Receipts from customers', 1), (20, 'Payments to suppliers', 1), (30, 'Equipment', 2), (40, 'Loans', 3);

insert into GLCostCenterNames (No_, Description)
values (1, 'Department'), (2, 'Product Line'), (3, 'Project'), (4, 'Sales Channel');

insert into GLCostCenter (CC_No, CC_ID, Description, Closed, Added_by)
select *, 'ADMIN' from (values
    (1, 'ADM', 'Administration', 0), (1, 'PROD', 'Production', 0), (1, 'SALES', 'Sales', 0), (1, 'WHS', 'Warehouse', 0),
    (2, 'FURN', 'Furniture', 0), (2, 'HOME', 'Homeware', 0), (2, 'SUPP', 'Factory Supplies', 0),
    (2, 'TOYS', 'Wooden Toys', 1),
    (3, 'P25-014', 'Kantor Graha Selaras', 1), (3, 'P26-001', 'Hotel Teluk Biru', 0),
    (3, 'P26-002', 'Kafe Senja Kala', 0), (3, 'P26-003', 'Showroom Surabaya', 0),
    (4, 'CONTRACT', 'Contract Sales', 0), (4, 'EXPORT', 'Export', 0), (4, 'RETAIL', 'Retail', 0)
) c;

insert into GLBatch (BatchID, Description) values ('GEN', 'General journals'), ('INV', 'Inventory postings');
insert into GLBatchUsers (LoginID, BatchID) select 'ADMIN', BatchID from GLBatch;

create temporary table Groups (ID, title, type, account) as values
    ('MERCH',    'Merchandise',               0, 1310),
    ('RAW',      'Raw Materials',             0, 1320),
    ('SEMI',     'Sub-assemblies',            0, 1330),
    ('FG',       'Finished Goods',            0, 1340),
    ('TOOLS',    'Tools',                     0, 1350),
    ('ADV-AP',   'Advances to Suppliers',     1, 1410),
    ('ADV-AR',   'Advances from Customers',   2, 2210),
    ('ASSET',    'Machinery and Equipment',   3, 1610),
    ('FRT-IN',   'Freight on Purchases',      4, 2410),
    ('FRT-OUT',  'Freight on Sales',          5, 6110),
    ('SERVICE',  'Services',                  6, 6210);

insert into INGLGroup (ID, Description, X) select ID, title, type from Groups;

insert into INGLGroupDtl (
    ID, EntityID, Inventory_Acc, COGS_Acc, GIT_Acc, CustDiff_Acc,
    Sales_Acc, Sales_Temp_Acc, SalesReturn_Acc, SalesReturn_TempAcc,
    ITEMDISC_ACC, ITEMDISCTEMP_ACC, INVOICEDISC_ACC, INVOICEDISCTEMP_ACC,
    STDCOSTVARIANCE, FOH_Variance, DL_Variance,
    WIP_StdCostVariance, WIP_FOH_Variance, WIP_DL_Variance,
    COGS_StdCostVariance, COGS_FOH_Variance, COGS_DL_Variance)
select ID, EntityID, base + account, base + 5110, base + 1360, base + 4410,
       base + 4110, base + 4115, base + 4210, base + 4215,
       base + 4310, base + 4315, base + 4320, base + 4325,
       base + 5210, base + 5220, base + 5230,
       base + 5310, base + 5320, base + 5330,
       base + 5410, base + 5420, base + 5430
from Groups, Chart;

insert into QWTaxType (
    TypeID, Description, DefaultRate, Rounding, AR_Account, AP_Account, TaxType, Category, CategoryDesc)
values ('PPN',   'Value added tax',        11, 1, 12310, 11420, 0, '',   ''),
       ('PPN0',  'VAT, zero rated',         0, 1, 12310, 11420, 0, '',   ''),
       ('PPH23', 'Withholding on services', 2, 1, 11430, 12320, 1, '6A', 'Jasa Teknik'),
       ('PPNBM', 'Luxury goods tax',       20, 1, 12310, 11420, 2, '',   '');

insert into QWTaxTypeDtl (TypeID, EntityID, TaxIN_Acc, TaxOut_Acc)
select TypeID, EntityID,
       base + case TaxType when 1 then 1430 else 1420 end, base + case TaxType when 1 then 2320 else 2310 end
from QWTaxType, Chart;

insert into INTaxGroup (ID, Description)
values ('PPN', 'Goods with VAT'), ('JASA', 'Services'), ('MEWAH', 'Luxury goods'), ('BEBAS', 'Free of tax');

insert into INTaxDetail (ID, TypeID, Rate) values
    ('PPN', 'PPN', 11), ('JASA', 'PPN', 11), ('JASA', 'PPH23', 2), ('MEWAH', 'PPN', 11), ('MEWAH', 'PPNBM', 20),
    ('BEBAS', 'PPN0', 0);

insert into QWConfig (Config, Setting) values ('IN_DefaultEntityTax', 'KARYA');

insert into INRP_ContraAccList (ListID, COAID, Description, Code, Module_)
select list || '-' || left(EntityID, 1), COAID, LongDesc, Code_, modules
from (values ('FREIGHT', 2410, 'IN,AP'), ('ADJUST', 5510, 'IN'), ('SERVICE', 6210, 'AP')) l (list, account, modules)
join GLCOA on COAID % 10000 = account;

insert into INShippingCost (EntityID, TRType, GLGroupID, ListID)
select EntityID, TrType, 'FRT-IN', 'FREIGHT-' || left(EntityID, 1) from QWTrType where TrType like 'SC-%' order by TrType;

drop table Chart, Groups;
