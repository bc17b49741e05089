-- 1 when a document line, a financing transaction or a project item names the project. Its own location and cost
-- centre do not count, nor do the rows of a history window.
create function QW_CheckProjectInUse(p_project text) returns integer
language sql stable as $$
    select exists (
        select from (select ProjectID from QWProjectItem
                     union all select ProjectID from CAProjectFinTrans
                     union all select ProjectID from PSTransDtl
                     union all select ProjectID from INTransDtl
                     union all select ProjectID from PRTransDtl
                     union all select ProjectID from RPTransDtl) naming
        where ProjectID = p_project)::integer
$$;

-- An ordinary location, in the warehouse that the login keeps for new projects if it has one.
create procedure QWInsert_LocationFromProject(p_project text, p_description text, p_login text)
language sql as $$
    insert into INLocation (LocationID, Description, WarehouseID, Nettable, UnlimitedCap, RegisterDate, Added_by)
    values (p_project, p_description,
            (select w.ID from PreservedValues v join INWarehouse w on w.ID = v.Value
             where (v.LoginID, v.Module, v.Section, v.Entry) = (p_login, 'IN', 'Preserved', 'IN_PrjWarehouseID')),
            1, 1, localtimestamp(0), p_login)
$$;

-- Both parts are in the currency of the loan, so the loan amounts add up to what is owed to the bank and the
-- receivable amounts to what the customer has paid.
create procedure QW_InsertProjectFinHistory(p_session integer, p_project text)
language sql as $$
    insert into QWProjects_ProjectFinHistory (
        SessionID, ProjectID, TRNo, TRDate, Type, CurrencyID, Amount, CurrencyLoan, LoanAmount, ARAmount)
    select p_session, t.ProjectID, t.TrNo, t.TrDate, k.title, t.CurrencyID, t.Amount, coalesce(loan.CurrencyID, ''),
           k.loan_sign * t.Amount * t.LoanRate, k.ar_sign * t.Amount * t.LoanRate
    from CAProjectFinTrans t
    join (values (1, 'Loan Drawdown', 1, 0), (2, 'AR Receipt', 0, 1), (3, 'Loan Repayment', -1, 0))
        k (Kind, title, loan_sign, ar_sign) using (Kind)
    join QWProjects p using (ProjectID)
    left join GLCOA loan on loan.COAID = p.BankLoanAccount
    where t.ProjectID = p_project and t.Void_ = 0
$$;
