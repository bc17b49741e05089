#include "host/session.h"
#include "support/database_test.h"

namespace stkbas {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Session : public DatabaseTest {
protected:
    static std::string workplace() { return fmt::format("{} {}", GLO->CurrentEntityID, GLO->CurrentSiteID); }

    void expectRefused(const char* login, const char* reason)
    {
        EXPECT_THAT([&] { signOn(login); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
};

TEST_F(Session, StartsInTheEarliestOpenPeriodOrElseTheLast)
{
    otherUser().runScript("update QWPeriod set IN_Status = case when PeriodID < 5 then 1 else 0 end");
    signOn("clerk");
    EXPECT_EQ(fmt::format("{} {} {} {}", GLO->CurrentLogin, GLO->CurrentPeriod, GLO->CCY1, GLO->CCY2),
              "CLERK 5 IDR USD");

    otherUser().runScript("update QWPeriod set IN_Status = 1");
    signOn("clerk");
    EXPECT_EQ(GLO->CurrentPeriod, 12);
}

TEST_F(Session, RangesAreWideOpenUntilASettingNarrowsThem)
{
    EXPECT_TRUE(db::scalar<bool>("select 'żółw' between {} and {}", GLO->SiteID1, GLO->SiteID2));
    EXPECT_EQ(GLO->CalculateNetStock, 0);

    configure("Glo:SiteID1", "SBY");
    configure("Glo:Entity2", "");
    configure("Glo:Range2", 40);
    configure("Glo:CalculateNetStock", 1);
    GLO->ItemID = "LEFT OVER";
    signOn("ADMIN");
    EXPECT_EQ(host::siteChoices().size(), 1);
    EXPECT_EQ(GLO->CurrentSiteID.get(), "SBY");
    EXPECT_EQ(host::entityChoices().size(), 2);
    EXPECT_EQ(GLO->Range2, 40);
    EXPECT_EQ(GLO->CalculateNetStock, 1);
    EXPECT_TRUE(GLO->ItemID.empty());
}

TEST_F(Session, TheLastWorkplaceComesBackWhileTheLoginMayStillUseIt)
{
    EXPECT_EQ(workplace(), "NIAGA JKT");
    GLO->CurrentEntityID = "KARYA";
    GLO->CurrentSiteID = "SBY";
    host::rememberWorkplace();
    signOn("ADMIN");
    EXPECT_EQ(workplace(), "KARYA SBY");

    otherUser().runScript("delete from LoginEntities where EntityID = 'KARYA'; delete from LoginSites");
    signOn("ADMIN");
    EXPECT_EQ(workplace(), "NIAGA ");
}

TEST_F(Session, OnlyALoginGetsInAndOnlyOnThisVersionOfTheSchema)
{
    expectRefused("NOBODY", "no such login");
    otherUser().runScript("delete from Logins where LoginID = 'CLERK'; "
                          "drop role if exists stranger; create role stranger login");
    expectRefused("CLERK", "CLERK is a role of the database server, but not a login");
    expectRefused("STRANGER", "STRANGER is a role of the database server, but not a login");
    EXPECT_EQ(db::scalar<std::string>("select CurrentLogin()"), "ADMIN");

    otherUser().runScript("comment on schema dba is 'older'");
    expectRefused("ADMIN", "has version older of the schema");
}

} // namespace
} // namespace stkbas
