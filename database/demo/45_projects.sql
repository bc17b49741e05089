insert into QWProjectsGroup (GroupID, Description)
values ('HORECA', 'Hotels and Cafes'), ('OFFICE', 'Office Fit-outs'), ('INTERNAL', 'Internal Projects');

insert into QWProjects (ProjectID, Description, GroupID, Use_Budget, CustID, ProjectStartDate, ProjectEndDate, Closed,
                        ExtFld3, CC_No, CC_ID, CCY_BudgetRemain, RegisterDate, Added_by)
select p.*, 3, id, 'IDR', first_day + time '09:00', 'ADMIN'
from (values
    ('P25-014', 'Kantor Graha Selaras, 12th floor', 'OFFICE',   2, 'C004', date '2025-10-01', date '2026-01-31', 1, 'GS/114'),
    ('P26-001', 'Hotel Teluk Biru, 60 guest rooms', 'HORECA',   3, 'C007', '2026-01-15',      '2026-08-31',      0, 'HTB/007'),
    ('P26-002', 'Kafe Senja Kala, dining area',     'HORECA',   1, 'C006', '2026-02-02',      '2026-04-30',      0, 'SK/002'),
    ('P26-003', 'Showroom Surabaya',                'INTERNAL', 0, null,   '2026-03-02',      '2026-06-30',      0, '')
) p (id, title, grp, budget, customer, first_day);

update QWProjects set
    ThirdPartyFinancing = 1, EscrowAccount = 11140, BankLoanAccount = 12510, ProposalDate = '2026-01-20',
    ProposedAmount = 400000000, UseLoanPeriod_ = 1, LoanPeriod = 180, LoanStartDate = '2026-02-02',
    LoanDueDate = '2026-08-01'
where ProjectID = 'P26-001';

insert into CAProjectFinTrans (TrNo, ProjectID, TrDate, Kind, CurrencyID, Amount, LoanRate, Void_) values
    ('LD-2602-001', 'P26-001', '2026-02-02', 1, 'IDR', 250000000,     1, 0),
    ('CR-2602-014', 'P26-001', '2026-02-20', 2, 'IDR',  90000000,     1, 0),
    ('LD-2603-001', 'P26-001', '2026-03-02', 1, 'IDR', 100000000,     1, 1),
    ('LD-2603-002', 'P26-001', '2026-03-03', 1, 'IDR',  50000000,     1, 0),
    ('CR-2603-006', 'P26-001', '2026-03-10', 2, 'USD',      2500, 16100, 0),
    ('LR-2603-001', 'P26-001', '2026-03-16', 3, 'IDR', 100000000,     1, 0);

insert into QWProjectItem (ProjectID, ItemID) values
    ('P26-001', 'FG-CHR-01'), ('P26-001', 'FG-CHR-02'), ('P26-001', 'FG-TBL-01'), ('P26-002', 'FG-CHR-02');

-- The region and the building type come from their lists; the contract number is free text.
update QWSetup set UsePrjExtFld1_ = 1, UsePrjExtFld2_ = 1;

insert into INProjectsExtFld (SeqNo, ID, Description, Blocked) values
    (1, 'BALI', 'Bali and Nusa Tenggara', 0), (1, 'JABAR', 'Jakarta and West Java', 0), (1, 'JATIM', 'East Java', 0),
    (1, 'SUMUT', 'North Sumatra', 1),
    (2, 'CAFE', 'Cafe or restaurant', 0), (2, 'HOTEL', 'Hotel or resort', 0), (2, 'OFFICE', 'Office', 0),
    (2, 'SHOP', 'Shop or showroom', 0);

update QWProjects set ExtFld1 = region, ExtFld2 = building
from (values ('P25-014', 'JABAR', 'OFFICE'), ('P26-001', 'BALI', 'HOTEL'), ('P26-002', 'JATIM', 'CAFE'),
             ('P26-003', 'JATIM', 'SHOP')) e (id, region, building)
where ProjectID = id;
