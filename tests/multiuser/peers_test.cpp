#include "multiuser/firm.h"

#include <ranges>

namespace stkbas {
namespace {

using testing::IsEmpty;

/// A clerk of the suite's other modules: he holds no right of this module's windows, and works in the tables of his
/// own modules as the suite lets every login.
class PeerClerk : public Firm {
protected:
    /// How many rows a statement of his wrote; what the server refuses throws.
    int wrote(const Sql& statement) { return sari.run(statement).affected(); }

    db::Connection sari{addLogin("SARI")};
};

TEST_F(PeerClerk, EntersChangesAndDeletesHisOwnUnpostedDocumentsJournalsInvoicesAndCustomers)
{
    // Each is a copy of a row of the demo company under a key of its own, with its lines.
    struct Case {
        const char* table;
        const char* key;      // of the copy, which also picks out its lines
        const char* changes;  // the copy's new values, as JSON, whose names are the columns' in lower case
        const char* from;     // the row that is copied
        const char* changed;  // a column that is changed afterwards
        bool isLines = false; // all the rows are copied, rather than the first
    };
    const Case cases[] = {
        {"INTransHdr", "Sys = 900001", R"({"sys": 900001, "trno": "SJ-PEER", "posted": 0, "approved": 0})",
         "PeriodID = 3 and TransCode = 3 and Posted = 0", "TrManualRef"},
        {"INTransDtl", "Sys = 900001", R"({"sys": 900001})",
         "(SiteID, Sys) = (select SiteID, Sys from INTransHdr where PeriodID = 3 and TransCode = 3 and Posted = 0 "
         "order by Sys limit 1)",
         "QT", true},
        {"GLTRHdr", "Sys = 900002", R"({"sys": 900002, "journalno": "GJ-PEER", "posted": 0, "approved": 0})", "true",
         "JournalNo"},
        {"GLTRDtl", "Sys = 900002", R"({"sys": 900002})", "Sys = (select min(Sys) from GLTRDtl)", "Cr1", true},
        {"RPTransHdr", "Sys = 900003", R"({"sys": 900003, "trno": "INV-PEER", "posted": 0, "approved": 0})",
         "CustID is not null and PeriodID = 3", "NetAmt"},
        {"ARCustomer", "CustID = 'PEER'", R"({"custid": "PEER"})", "true", "CustName"},
    };
    for (const Case& each : cases) {
        const Sql table = Sql::trusted(each.table);
        const Sql key = Sql::trusted(each.key);
        const Sql changed = Sql::trusted(each.changed);
        SCOPED_TRACE(each.table);
        const int lines =
            dewi.run(sql("select count(*) from {} where {}", table, Sql::trusted(each.from))).value(0, 0).as<int>();
        ASSERT_GT(lines, 0) << "the demo company has such rows";
        const int copies = each.isLines ? lines : 1;
        EXPECT_EQ(wrote(sql("insert into {} select (jsonb_populate_record(null::{}, to_jsonb(t) || {}::jsonb)).* "
                            "from (select * from {} where {} limit {}) t",
                            table, table, each.changes, table, Sql::trusted(each.from), copies)),
                  copies);
        EXPECT_EQ(wrote(sql("update {} set {} = {} where {}", table, changed, changed, key)), copies);
    }
    // Deleted in the order that their keys allow.
    for (const Case& each : std::views::reverse(cases)) {
        SCOPED_TRACE(each.table);
        EXPECT_GT(wrote(sql("delete from {} where {}", Sql::trusted(each.table), Sql::trusted(each.key))), 0);
    }
    // A change to a row that he did not enter writes it too.
    EXPECT_EQ(wrote(sql("update ARCustomer set CustName = CustName || ' Ltd' where CustID = "
                        "(select min(CustID) from ARCustomer)")),
              1);
}

TEST_F(PeerClerk, FindsRowSecurityOnlyOnTheTablesOfThisModuleAndOfTheSupervisor)
{
    EXPECT_THAT(texts(sql("select relname from pg_class where relnamespace = 'dba'::regnamespace and relkind = 'r' "
                          "except select TableName from TableKeepers")),
                IsEmpty())
        << "every table is declared as this module's, a supervisor's or the suite's";
    EXPECT_THAT(texts(sql("select TableName from TableKeepers except select relname from pg_class "
                          "where relnamespace = 'dba'::regnamespace and relkind = 'r'")),
                IsEmpty())
        << "a declared table exists";
    EXPECT_THAT(texts(sql("select TableName || ' ' || Keeper from TableKeepers join pg_class on relname = TableName "
                          "and relnamespace = 'dba'::regnamespace "
                          "where relrowsecurity <> (Keeper <> 'suite' and TableName not in "
                          "('windowwrites', 'tablekeepers', 'costingruns'))")),
                IsEmpty());
    EXPECT_THAT(texts(sql("select TableName from TableKeepers where Keeper = 'suite' and not "
                          "(has_table_privilege('sari', TableName, 'insert') and "
                          "has_table_privilege('sari', TableName, 'update') and "
                          "has_table_privilege('sari', TableName, 'delete'))")),
                IsEmpty());
}

// The periods are the suite's, but whether one is closed for stock is this module's close and reopening to change.
TEST_F(PeerClerk, ChangesHisOwnModulesStatusOfAPeriodButNotTheInventorys)
{
    const auto statuses = [&]() -> std::string {
        return std::string{
            dewi.run(sql("select string_agg(IN_Status::text, ' ' order by PeriodID) from QWPeriod")).text(0, 0)};
    };
    const std::string before = statuses();
    EXPECT_EQ(wrote(sql("update QWPeriod set GL_Status = 1 - GL_Status where PeriodID = 3")), 1);
    for (const char* status : {"update QWPeriod set IN_Status = 0 where PeriodID = 2",
                               "update QWPeriod set IN_Status = 1, GL_Status = 0 where PeriodID = 3"}) {
        try {
            wrote(Sql::trusted(status));
            ADD_FAILURE() << status << " was written";
        } catch (const db::Error& refusal) {
            EXPECT_TRUE(refusal.isRefusal()) << status;
            EXPECT_THAT(refusal.what(), testing::HasSubstr("changed only by closing or reopening")) << status;
        }
    }
    EXPECT_EQ(statuses(), before);
}

} // namespace
} // namespace stkbas
