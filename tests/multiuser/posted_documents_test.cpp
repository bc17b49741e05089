#include "multiuser/firm.h"

namespace stkbas {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A clerk of another module of the suite, who writes stock documents with his own login and none of this library's
/// rights but the one that lets him at the documents.
class Peer : public Firm {
protected:
    Peer()
    {
        dewi.runScript(
            "insert into dba.AccessRights values ('SARI', 'SelectINTransHdr', 1);"
            "call IN_BatchPosting('2026-03-01', '2026-03-31', '0', 'Z', '0', 'Z', '0', 'Z', 'INV', 'ADMIN', 0)");
    }

    void expectRefused(const std::string& change, const char* reason)
    {
        EXPECT_THAT([&] { sari.runScript(change); }, ThrowsMessage<db::Error>(HasSubstr(reason))) << change;
    }

    std::vector<std::string> posted() { return texts(sql("select TrNo from INTransHdr where Posted = 1 order by 1")); }

    db::Connection sari{addLogin("SARI")};
};

TEST_F(Peer, CannotChangeAPostedDocumentButByUnpostingIt)
{
    const std::string shipment = "(select Sys from INTransHdr where TrNo = 'SH-NJ-2603-001')";
    const auto before = texts(sql("select h::text from INTransHdr h union all select d::text from INTransDtl d "
                                  "union all select j::text from GLTRHdr j order by 1"));
    for (const std::string& change :
         {"update INTransHdr set Posted = 0 where Sys = " + shipment,
          "update INTransHdr set Void_ = 1, Posted = 0 where Sys = " + shipment,
          "delete from INTransDtl where LineNo = 1 and Sys = " + shipment,
          "select set_config('stkbas.writer', 'unposting', false); update INTransHdr set Posted = 0 where Sys = " +
              shipment})
        expectRefused(change, "SH-NJ-2603-001 is posted");
    // The routine that unposts runs as the owner only for those who may unpost; as himself he takes nothing back.
    try {
        sari.runScript("do $$ declare v DocumentKey[] := array[row('JKT', " + shipment +
                       ")]; begin call UnpostDocuments(v); end $$");
    } catch (const db::Error&) {
    }
    EXPECT_EQ(texts(sql("select h::text from INTransHdr h union all select d::text from INTransDtl d "
                        "union all select j::text from GLTRHdr j order by 1")),
              before);
}

TEST_F(Peer, LeavesTheCostsToTheRecalculationAndTheirBookkeepingToTheServer)
{
    const std::string line = "where LineNo = 1 and Sys = (select Sys from INTransHdr where TrNo = 'SH-NJ-2604-001')";
    const Sql stale = sql("select ItemID from INItemPeriodLog where PeriodID = 4 and LastRecalc is null");
    ASSERT_EQ(texts(stale), std::vector<std::string>{});
    expectRefused("update INTransDtl set Costed = 1, Cost1 = 1 " + line, "is written by the recalculation only");

    sari.runScript("update INTransDtl set Qty = 3, QT = 3 " + line);
    EXPECT_EQ(texts(stale), std::vector<std::string>{"OF-CHR-01"});
}

} // namespace
} // namespace stkbas
