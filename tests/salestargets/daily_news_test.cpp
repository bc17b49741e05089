/*
 * Drives the daily news windows as a user would and checks what they show as well as what reaches
 * the tables. The tests open a window through the fixture, work its fields and buttons, and then
 * read the list, a message or the record buffer WAPDN.
 */
#include "records/daily_news.h"
#include "salestargets/fixture.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct DailyNews : SalesTargetTest {
    // Counted from the date db::now() gives: day(0) is today, day(-1) yesterday.
    static std::string day(int fromToday) { return Picture{"d6-"}.format(db::now().date + fromToday); }
};

TEST_F(DailyNews, ANewItemBelongsToTheCurrentEntityAndGetsFurtherOnesLater)
{
    auto list = open(TINWAPDN);
    auto form = list.insert();
    EXPECT_THAT(form.tabs(), ElementsAre("General"));
    // OK without a text leaves the form open, so the same form is filled and stored next.
    form.ok();
    EXPECT_EQ(form.focus(), "News");
    form.type("News", "Closed on Friday").ok();
    EXPECT_EQ(list.list().selected("Date"), day(0));

    form = list.change().tab("Entities");
    EXPECT_THAT(form.list().column("Entity ID"), ElementsAre(GLO->CurrentEntityID.get()));
    form.list().remove();
    auto entity = form.insert();
    EXPECT_EQ(entity.type("EntityID:", "NONE").text("EntityID:"), "");
    entity.lookUp("EntityID:").list().pick("KARYA");
    entity.ok();
    form.ok();
    // The fetch also leaves the item in WAPDN, whose Sys the last check needs.
    EXPECT_TRUE(WAPDN->fetchWhere(sql("News = 'Closed on Friday' and Added_By = 'ADMIN' and Changed_By = 'ADMIN'")));

    list.press("Print");
    const auto report = openPreview().value();
    EXPECT_THAT(report.rows, Contains(AllOf(Contains("Closed on Friday"), Contains("KARYA"))));
    report.close();
    list.list().remove();
    EXPECT_EQ(count("WAPDailyNewsEntities", WAPDN->Sys), 0);
}

TEST_F(DailyNews, APastDateCanBeNeitherEnteredNorChanged)
{
    auto list = open(TINWAPDN);
    auto form = list.change();
    EXPECT_FALSE(form.enabled("Date"));
    form.cancel();

    // A valid day(3) goes first so that the refused day(-1) has a value to fall back to. Today is
    // the earliest date taken.
    form = list.insert().type("Date", day(3)).type("Date", day(-1));
    EXPECT_EQ(message().text, "Input date must be equal to or greater than the current date");
    EXPECT_EQ(form.text("Date"), day(3));
    EXPECT_EQ(form.type("Date", day(0)).text("Date"), day(0));
}

TEST_F(DailyNews, AnItemIsNotStoredWithoutItsEntity)
{
    // Only the entity row fails here, so a news row found afterwards would have been stored alone.
    breaks("insert", "WAPDailyNewsEntities");
    auto form = open(TINWAPDN).insert().type("News", "Lost");
    form.ok();
    EXPECT_THAT(message().text, HasSubstr("Disk full"));
    EXPECT_TRUE(form.isOpen());
    EXPECT_FALSE(WAPDN->fetchWhere(sql("News = 'Lost'")));
}

TEST_F(DailyNews, TheLookupOffersOnlyTheLoginsEntities)
{
    signOn("CLERK");
    EXPECT_THAT(open(FDAILYNEWSENT, RequestInsert).lookUp("EntityID:").list().column("Entity ID"),
                ElementsAre("NIAGA"));
}

} // namespace
} // namespace stkbas
