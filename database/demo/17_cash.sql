insert into CACashAccounts (
    COAID, CB_, BankCode, BankDescription, BankAccountNo, ProjectFinancing, LoanType, CreditLimit, CreditLimitRemain,
    LoanStartDate, LoanDueDate)
values
    (11110, 1, '',    '',                           '',             0, 0,          0,          0, null, null),
    (11120, 2, 'BSN', 'Bank Samudra Niaga, Cakung', '104-300-1120', 0, 0,          0,          0, null, null),
    (11130, 2, 'BSN', 'Bank Samudra Niaga, Cakung', '104-300-1130', 0, 0,          0,          0, null, null),
    (11140, 2, 'BSN', 'Bank Samudra Niaga, Cakung', '104-300-1140', 2, 1,          0,          0, null, null),
    (12510, 5, 'BSN', 'Bank Samudra Niaga, Cakung', '104-700-2510', 0, 1,  750000000,  550000000, '2026-01-05', '2026-12-31'),
    (12520, 5, 'BKT', 'Bank Karsa Timur, Sudirman', '88-0142-2520', 0, 2, 1500000000, 1500000000, '2026-01-01', '2026-12-31'),
    (21110, 1, '',    '',                           '',             0, 0,          0,          0, null, null),
    (21120, 2, 'BKT', 'Bank Karsa Timur, Rungkut',  '88-0377-1120', 0, 0,          0,          0, null, null),
    (21130, 2, 'BKT', 'Bank Karsa Timur, Rungkut',  '88-0377-1130', 0, 0,          0,          0, null, null),
    (21140, 2, 'BKT', 'Bank Karsa Timur, Rungkut',  '88-0377-1140', 2, 2,          0,          0, null, null),
    (22510, 5, 'BKT', 'Bank Karsa Timur, Rungkut',  '88-0377-2510', 0, 1,  500000000,  500000000, '2026-02-01', '2027-01-31'),
    (22520, 5, 'BKT', 'Bank Karsa Timur, Rungkut',  '88-0377-2520', 0, 3,  250000000,          0, '2025-01-01', '2025-12-31');
