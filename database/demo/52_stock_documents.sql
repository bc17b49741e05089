-- The documents of January to March 2026. Niaga trades in Jakarta and Surabaya; Karya makes furniture in Surabaya.

insert into INStdCost (ItemID, RevalueDate, StdCost, LaborCost, MchCost, WCCost, SCCost) values
    ('FG-CHR-02', '2026-01-01', 900000, 160000, 40000, 25000, 60000),
    ('FG-CHR-02', '2026-03-01', 925000, 170000, 40000, 25000, 60000),
    ('FG-TBL-02', '2026-01-01', 1050000, 180000, 55000, 30000, 0),
    ('KW-BRD-01', '2026-01-01', 55000, 0, 0, 0, 0),
    ('KW-BRD-01', '2026-02-01', 56500, 0, 0, 0, 0),
    ('RM-DWL-01', '2026-01-01', 150, 0, 0, 0, 0);

-- The stock that the companies start with.
call entry.Document('AD-NJ', '2026-01-01 08:00', p_contra => 13100, p_remarks => 'Opening stock');
call entry.Line('KW-PLT-01', 240, 20500);
call entry.Line('KW-BWL-01', 360, 13800);
call entry.Line('KW-MUG-01', 144, 11500);
call entry.Line('KW-POT-01', 30, 140000);
call entry.Line('KW-WOK-01', 90, 93000);
call entry.Line('KW-BRD-01', 50, 55000);
call entry.Line('KW-TEA-01', 20, 205000);
call entry.Line('TX-CSH-01', 200, 31500);
call entry.Line('TX-CUR-01', 250, 45000);
call entry.Line('TX-RUG-01', 12, 530000);
call entry.Line('TX-RUN-01', 60, 76000);
call entry.Line('RT-BSK-01', 40, 84000);
call entry.Line('RT-CHR-01', 16, 635000);
call entry.Line('RT-MIR-01', 18, 186000);
call entry.Document('AD-KS', '2026-01-01 08:00', p_contra => 23100, p_remarks => 'Opening stock');
call entry.Line('RM-TEAK-01', 4.5, 23500000);
call entry.Line('RM-TEAK-02', 1.2, 30500000);
call entry.Line('RM-MAHO-01', 0.8, 9400000);
call entry.Line('RM-SCR-01', 9000, 245);
call entry.Line('RM-BLT-01', 600, 1750);
call entry.Line('RM-DWL-01', 4000, 150);
call entry.Line('RM-GLU-01', 75, 41000);
call entry.Line('RM-LAC-01', 120, 87000);
call entry.Line('RM-OIL-01', 25, 112000);
call entry.Line('RM-FAB-01', 150, 67000);
call entry.Line('RM-FOAM-01', 40, 238000);
call entry.Line('TL-GUN-01', 2, 1250000);
call entry.Line('TL-SAW-01', 6, 450000);

-- January's production order, as the manufacturing module books it.
insert into MF_OrderHdr (SiteID, TrNo, TransCode, PeriodID, Status, Date_Closed, Approved, Posted)
values ('SBY', 'MO-2601-001', 7, 1, 5, '2026-01-09', 1, 1);
call entry.Document('TR-KS', '2026-01-05 07:30', p_order => 'MO-2601-001', p_mf => 1);
call entry.Move('RM-TEAK-01', 0.5, 'KS-RAW', 'KS-WIP');
call entry.Document('TR-KS', '2026-01-05 07:45', p_order => 'MO-2601-001', p_mf => 2);
call entry.Move('TL-SAW-01', 1, 'KS-LOT', 'KS-WIP');
call entry.Document('AC-KS', '2026-01-06 08:00', p_order => 'MO-2601-001', p_contra => 21370, p_mf => 1);
call entry.Line('RM-TEAK-01', 0.45, p_at => 'KS-WIP');
call entry.Document('AD-KS', '2026-01-08 15:00', p_order => 'MO-2601-001', p_contra => 21370, p_mf => 1, p_back => 1);
call entry.Line('RM-TEAK-01', 0.05, p_at => 'KS-WIP');
call entry.Document('AD-KS', '2026-01-08 16:00', p_order => 'MO-2601-001', p_contra => 21370, p_mf => 1);
call entry.Line('SA-LEG-01', 200, 47000);
call entry.Document('TR-KS', '2026-01-09 08:00', p_order => 'MO-2601-001', p_mf => 1, p_back => 1);
call entry.Move('RM-TEAK-01', 0.1, 'KS-WIP', 'KS-RAW');
call entry.Document('TR-KS', '2026-01-09 08:15', p_order => 'MO-2601-001', p_mf => 2, p_back => 1);
call entry.Move('TL-SAW-01', 1, 'KS-WIP', 'KS-LOT');

-- What happens every month, at slowly rising prices. Each month leaves part of its orders open.
do $$
declare
    v_day   timestamp;
    v_month text;
    v_sent  text;
begin
    for n in 1 .. 3 loop
        v_day := make_date(2026, n, 1) - 1;
        v_month := format('260%s', n);

        call entry.NewOrder('PO-NJ', v_day::date + 2, 'S004', 'Quote DA-' || 310 + n);
        call entry.OrderLine('KW-PLT-01', 240 + 48 * (n / 3));
        call entry.OrderLine('KW-MUG-01', 144);
        call entry.OrderLine('KW-POT-01', 20 + 10 * (n / 2));
        call entry.NewOrder('SO-NJ', v_day::date + 6, 'C001', 'SR/' || v_month || '/07');
        call entry.OrderLine('KW-PLT-01', 180 + 60 * (n / 3));
        call entry.OrderLine('KW-MUG-01', 160);
        call entry.OrderLine('TX-CUR-01', 80 + 40 * (n / 3));

        call entry.Document('GR-NJ', v_day + '5 days 09:10', 'S004', 'PO-NJ-' || v_month || '-001');
        call entry.Line('KW-PLT-01', 240, 20600 + 400 * n, p_unit => 'DOZ');
        call entry.Line('KW-MUG-01', 144, 11700 + 300 * n, p_unit => 'CTN');
        call entry.Line('KW-POT-01', 20, 141000 + 4000 * n);
        call entry.Line('KW-BRD-01', 40, 54000 + 1500 * n);
        call entry.Line('KW-TEA-01', 12, 206000 + 4000 * n);
        call entry.Document('GR-NJ', v_day + '7 days 13:30', 'S006');
        call entry.Line('EL-LED-01', 500, 0.96 + 0.02 * n);
        call entry.Line('EL-LMP-01', 24, 10.75 + 0.25 * n);
        call entry.Line('EL-FAN-01', 4, 54 + n);
        call entry.Line('EL-RCK-01', 5, 22 + n);
        call entry.Document('SC-NJ', v_day + '8 days 10:00', 'S008', p_contra => 12410, p_remarks => 'Import freight');
        call entry.Line('EL-LED-01', 0, 310000);
        call entry.Line('EL-LMP-01', 0, 440000);
        call entry.Document('GR-NJ', v_day + '9 days 11:00', 'S005');
        call entry.Line('TX-CUR-01', 100, 45500 + 500 * n);
        call entry.Line('TX-RUN-01', 30, 77000 + 1000 * n);
        call entry.Line('TX-RUG-01', 4, 535000 + 5000 * n);
        call entry.Document('RR-NJ', v_day + '10 days 14:00', 'S004', p_remarks => 'Chipped on arrival');
        call entry.Line('KW-PLT-01', 6, 20600 + 400 * n);

        call entry.Document('SH-NJ', v_day + '12 days 10:20', 'C001', 'SO-NJ-' || v_month || '-001');
        call entry.Line('KW-PLT-01', 180, p_unit => 'DOZ');
        call entry.Line('KW-MUG-01', 160);
        call entry.Line('TX-CUR-01', 80);
        call entry.Document('SH-NJ', v_day + '14 days 15:05', 'C002');
        call entry.Line('KW-POT-01', 24);
        call entry.Line('KW-BRD-01', 35);
        call entry.Line('KW-TEA-01', 14);
        call entry.Line('EL-LED-01', 320);
        call entry.Line('EL-LMP-01', 15);
        call entry.Line('EL-FAN-01', 3);
        call entry.Line('TX-RUG-01', 5);
        call entry.Line('RT-MIR-01', 4);
        call entry.Line('SV-FRT-OUT', 1, p_at => 'NJ-MAIN');
        call entry.Document('SH-NJ', v_day + '15 days 09:40', 'C006');
        call entry.Line('EL-RCK-01', 3);
        call entry.Line('TX-RUN-01', 36);
        call entry.Line('KW-BWL-01', 72);
        call entry.Document('SR-NJ', v_day + '17 days 11:15', 'C002', p_remarks => 'Wrong colour');
        call entry.Line('EL-LMP-01', 2);
        call entry.Line('KW-TEA-01', 1);

        call entry.Document('TR-NJ', v_day + '18 days 08:30', p_remarks => 'Showroom and consignment stock');
        call entry.Move('RT-CHR-01', 2, 'NJ-MAIN', 'NJ-SHOW');
        call entry.Move('KW-PLT-01', 12, 'NJ-MAIN', 'NJ-SHOW');
        call entry.Move('TX-CSH-01', 30, 'NJ-MAIN', 'NJ-CONS');
        call entry.Document('TR-NJ', v_day + '19 days 16:00', p_ro => 1);
        call entry.Move('KW-PLT-01', 48, 'NJ-MAIN', 'NJ-TRN');
        call entry.Move('KW-WOK-01', 20, 'NJ-MAIN', 'NJ-TRN');
        select TrNo into v_sent from INTransHdr where Sys = entry.Latest();
        call entry.Document('TR-NS', v_day + '21 days 09:00', p_ro => 2);
        update INTransHdr set TrManualRef2 = v_sent where Sys = entry.Latest();
        call entry.Move('KW-PLT-01', 48, 'NJ-TRN', 'NS-MAIN');
        call entry.Move('KW-WOK-01', 20, 'NJ-TRN', 'NS-MAIN');
        call entry.Document('SH-NS', v_day + '23 days 13:00', 'C005');
        call entry.Line('KW-PLT-01', 36, p_at => 'NS-MAIN');
        call entry.Line('KW-WOK-01', 14, p_at => 'NS-MAIN');
        call entry.Document('AC-NJ', v_day + '27 days 17:00', p_contra => 15510, p_remarks => 'Breakage');
        call entry.Line('KW-BWL-01', 2 + n);
        call entry.Document('AD-NJ', v_day + '27 days 17:10', p_contra => 15510, p_remarks => 'Found in the count');
        call entry.Line('RT-BSK-01', 1);

        call entry.NewOrder('PO-KS', v_day::date + 3, 'S001', 'Contract RJ-26');
        call entry.OrderLine('RM-TEAK-01', 2 + n / 3);
        call entry.OrderLine('RM-MAHO-01', 0.5);
        call entry.Document('GR-KS', v_day + '10 days 08:45', 'S001', 'PO-KS-' || v_month || '-001');
        call entry.Line('RM-TEAK-01', 2, 23800000 + 200000 * n);
        call entry.Line('RM-MAHO-01', 0.5, 9400000 + 100000 * n);
        call entry.Document('GR-KS', v_day + '11 days 10:30', 'S002');
        call entry.Line('RM-SCR-01', 2000, 245 + 5 * n, p_unit => 'BOX');
        call entry.Line('RM-BLT-01', 200, 1750 + 50 * n);
        call entry.Line('RM-DWL-01', 1000, 146 + 4 * n);
        call entry.Document('GR-KS', v_day + '12 days 14:00', 'S009');
        call entry.Line('SV-CRV-01', 10, p_at => 'KS-RAW');

        call entry.Document('PR-KS', v_day + '13 days 16:00');
        call entry.Line('SA-SEAT-01', 40);
        call entry.Issue('RM-FAB-01', 24);
        call entry.Issue('RM-FOAM-01', 10);
        call entry.Document('PR-KS', v_day + '16 days 16:00');
        call entry.Line('FG-CHR-01', 40);
        call entry.Issue('SA-SEAT-01', 40);
        call entry.Issue('SA-LEG-01', 48);
        call entry.Issue('RM-TEAK-01', 0.52);
        call entry.Issue('RM-SCR-01', 640);
        call entry.Issue('RM-DWL-01', 480);
        call entry.Issue('RM-LAC-01', 12);
        call entry.Document('PR-KS', v_day + '18 days 16:00');
        call entry.Line('FG-TBL-01', 8);
        call entry.Issue('RM-TEAK-01', 0.88);
        call entry.Issue('RM-BLT-01', 128);
        call entry.Issue('RM-GLU-01', 6);
        call entry.Document('PR-KS', v_day + '19 days 16:00');
        call entry.Line('FG-STL-01', 24);
        call entry.Issue('RM-MAHO-01', 0.6);
        call entry.Issue('RM-LAC-01', 7);
        call entry.Document('PR-KS', v_day + '20 days 16:00');
        call entry.Line('FG-CHR-02', 10);
        call entry.Issue('RM-TEAK-02', 0.27);
        call entry.Issue('RM-OIL-01', 3);
        call entry.Line('SV-CRV-01', 10, 60000, 'KS-RAW', 8);
        call entry.Document('IS-KS', v_day + '20 days 16:30', p_contra => 25720, p_remarks => 'Jig repairs');
        call entry.Line('RM-GLU-01', 1.5);

        call entry.Document('SH-KS', v_day + '22 days 09:00', 'C007');
        call entry.Line('FG-CHR-01', 18, p_project => 'P26-001');
        call entry.Line('FG-TBL-01', 3, p_project => 'P26-001');
        call entry.Line('FG-CHR-02', 6, p_project => 'P26-001');
        call entry.Document('SH-KS', v_day + '24 days 09:00', 'C008');
        call entry.Line('FG-STL-01', 16, 36);

        -- From Karya to Niaga: a transfer between the companies carries a tax invoice.
        call entry.Document('TR-KS', v_day + '25 days 11:00', 'C009', p_ro => 1);
        call entry.Move('FG-CHR-01', 8, 'KS-FG', 'NS-TRN', 760000);
        update INTransHdr set TaxInvoiceNo = format('010.002-26.%s', 40017000 + n), PriceID = 'DEALER'
        where Sys = entry.Latest() returning TrNo into v_sent;
        call entry.Document('TR-NJ', v_day + '26 days 15:00', 'C009', p_ro => 2);
        call entry.Move('FG-CHR-01', 8, 'NS-TRN', 'NJ-MAIN', 760000);
        update INTransHdr set TaxInvoiceNo = format('010.001-26.%s', 20031000 + n), PriceID = 'DEALER',
                              TrManualRef2 = v_sent
        where Sys = entry.Latest();
    end loop;
end $$;

-- A rice cooker that Kafe Senja Kala bought in January comes in for repair twice.
update ARCustomer set ExtraField1 = 'RCK2601-001' where CustID = 'C006';
insert into INQueueLog (SiteID, QueueNo, OurID, EntryTime, EndTime) values
    ('JKT', 'Q-2602-014', 'AR-C006', '2026-02-23 09:12', '2026-02-24 15:40'),
    ('JKT', 'Q-2603-031', 'AR-C006', '2026-03-30 10:05', null);
call entry.NewOrder('SO-NJ', '2026-02-23', 'C006', 'Lamp does not light', 'Q-2602-014');
call entry.OrderLine('SV-REP-01', 1, 'NJ-MAIN');
call entry.Document('SH-NJ', '2026-02-24 15:30', 'C006', 'SO-NJ-2602-002');
call entry.Line('SV-REP-01', 1);
call entry.Line('EL-LED-01', 1);

-- Invoices: the one that closes the repair, and some that are still to be paid.
insert into RPTransHdr (SiteID, EntityID, PeriodID, TrNo, TrType, TrDate, DueDate, OrderNo, SuppID, CustID, CurrencyID,
                        NetAmt, PaidAmt, Approved, Posted)
select SiteID, EntityID, PeriodID, kind || substr(TrNo, 3), kind, TrDate, TrDate + 30, OrderNo, SuppID, CustSellTo,
       CurrencyID, NetAmt + TaxAmt, case when PeriodID = 1 then NetAmt + TaxAmt else 0 end, 1, (PeriodID < 3)::integer
from INTransHdr, lateral (select case TransCode when 1 then 'PI' else 'SI' end) k (kind)
where TransCode in (1, 3) and OrderNo <> ''
order by Sys;
insert into RPTransDtl (SiteID, Sys, LineNo, ItemID, LocationID, Description, NetAmt)
select r.SiteID, r.Sys, m.LineNo, m.ItemID, m.LocationID, m.Description, m.NetAmt + m.TaxAmt
from RPTransHdr r join vINMovement m using (OrderNo);

-- Orders on which nothing has moved yet, some for a location without stock.
call entry.NewOrder('PO-NJ', '2026-03-24', 'S007', 'Quote AT-88');
call entry.OrderLine('RT-CHR-01', 12);
call entry.OrderLine('OF-CHR-01', 10);
call entry.OrderLine('TX-CUR-01', 150);
call entry.NewOrder('SO-NS', '2026-03-25', 'C005', 'RK/0326/12');
call entry.OrderLine('KW-MUG-01', 48, 'NS-MAIN');
call entry.NewOrder('SO-KS', '2026-03-26', 'C007', 'HTB/PO/2026/118');
call entry.OrderLine('FG-CHR-01', 60, p_project => 'P26-001');
call entry.OrderLine('FG-TBL-01', 10, p_project => 'P26-001');

-- Neither of these counts as stock.
call entry.Document('SH-NJ', '2026-03-28 10:00', 'C003', p_remarks => 'Cancelled by the customer');
call entry.Line('KW-PLT-01', 24);
update INTransHdr set Void_ = 1 where Sys = entry.Latest();
call entry.Document('PB-KS', '2026-03-30 08:00', p_remarks => 'Plan for the next quarter');
call entry.Line('FG-CHR-01', 150);
call entry.Issue('RM-TEAK-01', 2);

update INItem i set LASTTRANSDATE = m.TrDate, LastTransCode = m.DocCode
from (select distinct on (ItemID) ItemID, TrDate, DocCode from vINMovement order by ItemID, TrDate desc, Sys desc) m
where m.ItemID = i.ItemID;
