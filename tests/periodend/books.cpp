/*
 * Sets up a small company in an empty database, enters documents into it, and wraps the period-end
 * routines and the queries that read their results. A test enters documents, recalculates a period
 * to cost their lines, and then may post, transfer to the next period or close. Results come back
 * as one text for each row, made by figures(). A second session acts through otherUser() or the
 * connection that startBlocked() opens, so that a test can watch one session wait for another.
 */
#include "books.h"

namespace stkbas::books {
namespace {

// A header's type is the letter T and its code, so every code that documentCode() can return needs
// its row in QWTrType. With the sequence set to 10000, the next number it gives is 10001, far
// above those that enter() counts up from 1.
constexpr auto Company = R"(
    insert into QWCurrency values ('IDR'), ('USD');
    update QWSetup set Currency1 = 'IDR', Currency2 = 'USD';
    insert into QWSite values ('S');
    insert into QWEntity (EntityID, IC_Account) values ('ONE', 8), ('TWO', 18);
    insert into LoginSites values ('ADMIN', 'S');
    insert into LoginEntities values ('ADMIN', 'ONE'), ('ADMIN', 'TWO');
    insert into QWPeriod (PeriodID, Description, StartDate, EndDate)
    select n, 'Month ' || n, make_date(2026, n, 1), make_date(2026, n + 1, 1) - 1 from generate_series(1, 4) n;
    insert into QWXRPeriod select PeriodID, 'USD', 2 from QWPeriod;
    insert into QWTrType (TrType, Transcode) select 'T' || n, n from unnest(array[1, 2, 3, 4, 5, 6, 7, 8, 20]) n;
    insert into QWTrType (TrType, Transcode, Budget_) values ('PLAN', 1, 1);
    insert into QWTrTypeUsers select 'ADMIN', TrType from QWTrType;
    insert into GLBatch values ('INV');
    insert into GLBatchUsers values ('ADMIN', 'INV');
    insert into GLCOA (COAID, Code_, EntityID) values
        (1, 'Stock', 'ONE'), (2, 'Products', 'ONE'), (3, 'Sold', 'ONE'), (4, 'Variance', 'ONE'),
        (5, 'Uninvoiced', 'ONE'), (6, 'Services', 'ONE'), (7, 'InProcess', 'ONE'), (8, 'DueFromTwo', 'ONE'),
        (11, 'Stock2', 'TWO'), (13, 'Sold2', 'TWO'), (18, 'DueToOne', 'TWO');
    insert into INGLGroup values ('GOODS'), ('PRODUCTS'), ('SERVICES');
    insert into INGLGroupDtl (ID, EntityID, Inventory_Acc, COGS_Acc, STDCOSTVARIANCE) values
        ('GOODS', 'ONE', 1, 3, 4), ('PRODUCTS', 'ONE', 2, 3, 4), ('SERVICES', 'ONE', 6, 3, 4),
        ('GOODS', 'TWO', 11, 13, null), ('PRODUCTS', 'TWO', 11, 13, null);
    insert into APGLGroup values ('AP');
    insert into APGLGroupDtl (ID, EntityID, Uninvoiced_Acc) values ('AP', 'ONE', 5);
    insert into APSupplier (SuppID, SuppName, GL_GroupID) values ('V', 'Vendor', 'AP');
    insert into INWarehouse (ID, SiteID, EntityID) values ('W1', 'S', 'ONE'), ('W2', 'S', 'TWO');
    insert into INLocation (LocationID, WarehouseID, UseLot_, AllowMinus) values
        ('A', 'W1', 0, 0), ('B', 'W1', 0, 0), ('LOTS', 'W1', 1, 0), ('MINUS', 'W1', 0, 1), ('FAR', 'W2', 0, 0);
    insert into INItem (ItemID, ValueMtd, GL_GroupID, ItemType, Lot_, STD_COST, USESPECIALIDENTITEM_) values
        ('AVG', 'AVG', 'GOODS', 0, 0, 0, 0), ('FIFO', 'FIFO', 'GOODS', 0, 0, 0, 0),
        ('LIFO', 'LIFO', 'GOODS', 0, 0, 0, 0), ('STD', 'STD', 'GOODS', 0, 0, 110, 0),
        ('LOT', 'AVG', 'GOODS', 0, 1, 0, 0), ('SERIAL', 'AVG', 'GOODS', 0, 2, 0, 1),
        ('MADE', 'AVG', 'PRODUCTS', 2, 0, 0, 0), ('WORK', 'AVG', 'SERVICES', 3, 0, 0, 0);
    insert into QWConfig (Config, Setting) values ('IN_UseSpecialIdentItem', '1');
    -- The documents that routines enter are numbered after those that a test enters.
    select setval(pg_get_serial_sequence('INTransHdr', 'sys'), 10000);
)";

// Derives the header's code from the first line: 20 for a transfer, whichever side comes first,
// and Product for a production that opens with an issue. The document must have at least one line.
int documentCode(const Document& document)
{
    const Code first = document.lines.front().code;
    return first >= Leave ? 20 : first == Issue ? Product : first;
}

// The tail of a query, to which callers add the select list. pg_locks covers the whole server, so
// they count on their own statement being the one that waits.
Sql blocked()
{
    return sql("from pg_locks where not granted");
}

} // namespace

Books::Books() : DatabaseTest{Empty}
{
    otherUser().runScript(Company);
}

// Numbers the document by counting, so the first is 1 and D1. The month of its date becomes its
// period, whatever the year. No cost is written; the lines get theirs from recalculate().
int Books::enter(const Document& document)
{
    const int sys = ++entered_;
    const int code = documentCode(document);
    // clock_timestamp() moves on even within a transaction, which keeps the order of calls visible
    // to ByEntry. The rate fills the first placeholder, ahead of the inner select.
    db::execute(R"(insert into INTransHdr (SiteID, Sys, EntityID, PeriodID, TrNo, TrType, TransCode, TrDate, TrTime,
                                           EntryTime, SuppID, Rate2, Approved)
                   select 'S', sys, 'ONE', extract(month from moment), 'D' || sys, 'T' || code, code, moment::date,
                          moment::time, clock_timestamp(), case when code <= 2 then 'V' end, {}, 1
                   from (select {}::integer, {}::integer, {}::timestamp) given (sys, code, moment))",
                document.rate2, sys, code, document.when);
    int number = 0;
    for (const Line& line : document.lines) {
        // A shippedIn of 0 becomes null. The shipped line number is 1 in every row, since a Line
        // names just the document.
        db::execute(R"(insert into INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, Qty, Qty2, NetAmt,
                                               ShippedSys, ShippedLineNo)
                       values ('S', {}, {}, {}, {}, {}, {}, {}, {}, nullif({}, 0), 1))",
                    sys, ++number, line.code, line.item, line.at, line.qty, line.qty * 2, line.amount, line.shippedIn);
        // Turns 'L1:3 L2:2' into two rows; a line without lots gives none.
        db::execute(R"(insert into INTransLot (SiteID, Sys, LineNo, ItemID, LotID, Qty)
                       select 'S', {}, {}, {}, split_part(lot, ':', 1), split_part(lot, ':', 2)::numeric
                       from string_to_table({}, ' ') lot)",
                    sys, number, line.item, line.lots);
    }
    return sys;
}

// The routine takes the order before the method, the reverse of the parameters here, and both
// arrive as plain numbers, so a swap would raise no type error.
Sql Books::recalculation(int period, Method method, Order order)
{
    return sql("select IN_Recalculate({}, '2026-12-31', '23:59:59', {}, {}, 0)", period, order, method);
}

Sql Books::posting(int session)
{
    return sql("call IN_BatchPosting('2026-01-01', '2026-12-31', '0', 'Z', '0', 'Z', '0', 'Z', 'INV', 'ADMIN', {})",
               session);
}

// The routine returns 0 when it has run and another number when it was turned away, so a test does
// not go on unnoticed with old figures.
void Books::recalculate(int period, Method method, Order order)
{
    EXPECT_EQ(db::scalar<int>("{}", recalculation(period, method, order)), 0);
}

void Books::post()
{
    db::execute("{}", posting());
}

void Books::unpost()
{
    db::execute("call IN_BatchUnPosting('2026-01-01', '2026-12-31', '0', 'Z', '0', 'Z', '0', 'Z', 'ADMIN')");
}

void Books::close(int period, int mode)
{
    db::execute("call INCreate_ClosePeriod({}, {}, 'ADMIN')", period, mode);
}

// Writes the beginnings of the following period from the endings of this one, so it must come
// before that period's recalculate().
void Books::transfer(int period)
{
    db::execute("call INCreate_TransferBalance({})", period);
}

// Joins the cells of a row with spaces and leaves out empty ones, so the cells after them move up.
// A cell that parses as a number is written in one form: 1500.0000 reads 1500.
Figures Books::figures(const Sql& query)
{
    const db::Rows rows = db::connection().run(query);
    Figures all;
    for (int row = 0; row < rows.size(); ++row) {
        std::string& text = all.emplace_back();
        for (int column = 0; column < rows.columns(); ++column) {
            const std::string_view cell = rows.text(row, column);
            const auto number = Decimal::parse(cell);
            if (!cell.empty())
                text += (text.empty() ? "" : " ") + (number ? number->text() : std::string{cell});
        }
    }
    return all;
}

// concat_ws skips nulls, so a variance of zero leaves the cost alone: '400/100', but '400'.
// trim_scale is needed because figures() shortens whole cells, not the parts around a slash.
Figures Books::lineCosts()
{
    return figures(sql(R"(select concat_ws('/', trim_scale(Cost1), trim_scale(nullif(Variance1, 0)))
                          from INTransDtl order by Sys, LineNo)"));
}

Figures Books::endings(int period)
{
    return figures(sql(
        "select ItemID, LocationID, EndQty, EndValue1 from vINItemBalance where PeriodID = {} order by 1, 2", period));
}

Figures Books::journal(int document)
{
    return figures(sql(R"(select Code_, Dr1 - Cr1 from GLTRHdr join GLTRDtl using (Sys) join GLCOA using (COAID)
                          where DocSys = {} order by LineNo)",
                       document));
}

// Sorted as text, so that rows rewritten in another order compare equal. The left join keeps a
// journal in sight even when it has no lines.
Figures Books::everything()
{
    return figures(sql(R"(
        select t::text from INTransHdr t union all select t::text from INTransDtl t
        union all select t::text from INTransLot t union all select t::text from INItemBalance t
        union all select t::text from INLot t union all select t::text from INFIFOBalance t
        union all select t::text from TempItem t union all select t::text from TempItemTrail t
        union all select (TRNo, LineNo, ErrorMsg)::text from INTroubleRecalc
        union all select (JournalNo, LineNo, COAID, Dr1, Cr1, Dr2, Cr2)::text from GLTRHdr left join GLTRDtl using (Sys)
        order by 1)"));
}

std::string Books::refusal(const std::function<void()>& work)
{
    try {
        work();
    } catch (const db::Error& error) {
        return error.what();
    }
    return {};
}

// Polls until a lock is waited for, and stops with a failure if the statement ends first, as the
// loop might otherwise never end. The caller must free the lock or kill the wait before the future
// goes: a future from std::async waits for its thread when destroyed. get() passes on the
// statement's error.
std::future<void> Books::startBlocked(const Sql& statement)
{
    using namespace std::chrono_literals;
    auto running = std::async(std::launch::async, [to = target(), statement] { db::Connection{to}.run(statement); });
    while (!db::exists("select {}", blocked())) {
        if (running.wait_for(5ms) == std::future_status::ready) {
            ADD_FAILURE() << "The statement did not wait.";
            break;
        }
    }
    return running;
}

// Ends every waiting session and waits up to 10000 milliseconds for each to go.
void Books::killBlocked()
{
    otherUser().run(sql("select pg_terminate_backend(pid, 10000) {}", blocked()));
}

} // namespace stkbas::books
