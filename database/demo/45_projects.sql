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
