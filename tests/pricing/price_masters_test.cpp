/*
 * Exercises the price master list and its form: what a user may see, which versions are accepted,
 * and what saving, deleting or downloading does to the tables. Tests set up data or faults through
 * SQL run as another user, act on the windows, then compare messages, focus, stored rows and audit
 * lines. The fields of the shared INP3 buffer also serve to find entries on the form. Where a step
 * asks for consent, the test has to answer through message before it looks at the tables.
 */
#include "pricing/pricing_test.h"
#include "stkbas/pricing.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct PriceMasters : PricingTest {
    // The tests that choose this start from None or from mode 3, so it is a real change of mode
    // for them.
    static constexpr const char* Mode = "Mix Item Bonus instead of Gift and Invoice Discount";

    Screen change(const char* id)
    {
        auto list = open(TINPRICEMASTER);
        return list.list().select(id).change();
    }

    // The form takes dates with the day first, as in 31-12-2027, whereas the SQL in these tests
    // writes 2027-12-31.
    static void fill(Screen& form, const char* id, const char* version, const char* from, const char* to)
    {
        form.type("Price ID:", id).type("Version No:", version).type("Description:", "Trial");
        form.type("From Date:", from).type("To Date:", to);
    }

    /// A version of mode 3 with an invoice discount, and a kit that has a line of every type.
    void givenFullVersion()
    {
        // The series gives five kit lines whose type equals their number, so the types read 01234
        // until a mode removes some.
        given("insert into INPriceMaster (PriceID, Description, FromDate, ToDate, MixItemBonus) "
              "values ('FULL', 'Full', '2027-01-01', '2027-12-31', 3);"
              "insert into INInvoiceDiscount (PriceID, VersionNo, TOP_ID, CurrencyID) values ('FULL', 1, 'COD', 'IDR');"
              "insert into INGiftKit (PriceID, VersionNo, GiftID, TOPID) values ('FULL', 1, 'K', 'COD');"
              "insert into INGiftKitDtl (PriceID, VersionNo, GiftID, TOPID, No, Type) "
              "select 'FULL', 1, 'K', 'COD', n, n from generate_series(0, 4) n");
    }

    // Sums up the version as its mode, its number of invoice discounts and the types of its kit
    // lines in order: "3 1 01234" is the version as inserted. Without kit lines string_agg yields
    // null, which leaves the trailing blank in a result such as "0 1 ". If the master itself is
    // gone there is no row, and at throws.
    static std::string leftOfFullVersion()
    {
        return stored("select MixItemBonus, (select count(*) from INInvoiceDiscount where PriceID = 'FULL'), "
                      "(select string_agg(Type::text, '' order by Type) from INGiftKitDtl where PriceID = 'FULL') "
                      "from INPriceMaster where PriceID = 'FULL'")
            .at(0);
    }
};

TEST_F(PriceMasters, EachTabListsAddsAndPrintsItsOwnSide)
{
    auto list = open(TINPRICEMASTER);
    EXPECT_THAT(list.list().column("Price ID"), AllOf(Contains("RETAIL"), Not(Contains("BUY"))));
    EXPECT_THAT(list.list().headers(), Contains("M"));

    list.tab("Purchase");
    EXPECT_THAT(list.list().headers(), Not(Contains("M")));
    auto form = list.insert();
    EXPECT_FALSE(form.visible(INP3->MixItemBonus));
    EXPECT_FALSE(form.visible(INP3->SOMaxDiscPL));
    fill(form, "IMPORT", "1", "01-01-2027", "31-12-2027");
    form.ok();
    EXPECT_EQ(list.list().selected("Price ID"), "IMPORT");
    // The tab, not the user, decides the side: the row is stored with P. A date difference of 0
    // means registered today.
    EXPECT_THAT(stored("select SP, RegisterLogin, RegisterDate::date - current_date from INPriceMaster "
                       "where PriceID = 'IMPORT'"),
                ElementsAre("P ADMIN 0"));
    EXPECT_THAT(auditLines(), IsEmpty());

    list.press("Print");
    const auto report = openPreview().value();
    // The report is a list of lines, each a list of texts, hence the nested matchers: some text on
    // some line has BUY, and none has RETAIL.
    EXPECT_THAT(report.lines,
                AllOf(Contains(Contains(HasSubstr("BUY"))), Not(Contains(Contains(HasSubstr("RETAIL"))))));
    report.close();
}

TEST_F(PriceMasters, ADeniedSideIsNeverListedOrPrinted)
{
    constexpr unsigned Access = 1, Insert = 2, PurchaseTab = 1U << 9U, Print = 1U << 10U;
    // Rights are bits that add up. The sales side is not granted, so the list has to open on
    // purchase prices.
    grant("CLERK", "TINPriceMaster", Access | Insert | PurchaseTab | Print);
    signOn("CLERK");
    auto list = open(TINPRICEMASTER);
    EXPECT_THAT(list.list().column("Price ID"), AllOf(Contains("BUY"), Not(Contains("RETAIL"))));
    EXPECT_FALSE(list.enabled("Price List"));
    list.press("Print");
    const auto report = openPreview().value();
    EXPECT_THAT(report.lines, Not(Contains(Contains(HasSubstr("RETAIL")))));
    report.close();
    list.close();

    // With neither side granted, Insert and Print are off although their own bits are still set.
    // The list is opened anew under the changed rights.
    grant("CLERK", "TINPriceMaster", Access | Insert | Print);
    list = open(TINPRICEMASTER);
    EXPECT_THAT(list.list().rows(), IsEmpty());
    EXPECT_FALSE(list.enabled("Print"));
    EXPECT_FALSE(list.enabled("Insert"));
}

TEST_F(PriceMasters, TheModeOfTheRowDecidesTheDiscountAndGiftKitButtons)
{
    auto list = open(TINPRICEMASTER);
    // Selects a row and returns those of the three buttons that are visible for it, in the order
    // written here.
    const auto offered = [&](const char* id) {
        list.list().select(id);
        Texts buttons{"Invoice Discount", "Mix Item Bonus", "Item Bonus"};
        std::erase_if(buttons, [&](const std::string& button) { return !list.visible(button); });
        return buttons;
    };
    EXPECT_THAT(offered("RETAIL"), ElementsAre("Invoice Discount"));
    EXPECT_THAT(offered("LEBARAN"), ElementsAre("Mix Item Bonus"));
    EXPECT_THAT(offered("PROMO"), ElementsAre("Invoice Discount", "Item Bonus"));

    // Under setting 0 the mode stored with a row no longer counts: LEBARAN gets the ordinary
    // discount button and the mode column disappears.
    configure("MixItemBonus", 0);
    list = open(TINPRICEMASTER);
    EXPECT_THAT(offered("LEBARAN"), ElementsAre("Invoice Discount"));
    EXPECT_THAT(list.list().headers(), Not(Contains("M")));
}

TEST_F(PriceMasters, ANewVersionMustFitBesideTheOthers)
{
    // Each row is one refused entry with part of its message and the entry that gets the focus.
    // The last two overlap RETAIL in different ways: one ends on 01-01-2026, the other spans three
    // years.
    const struct {
        const char *id, *version, *from, *to, *text, *focus;
    } refused[] = {
        {"BUY", "2", "01-01-2027", "31-12-2027", "has been used in Purchase Price", "Price ID:"},
        {"RETAIL", "2", "01-01-2027", "31-12-2027", "Version No = 2 already exist", "Version No:"},
        {"RETAIL", "3", "02-01-2027", "01-01-2027", "To Date must be greater", "To Date:"},
        {"RETAIL", "3", "01-01-2025", "01-01-2026", "Cannot create overlapped", "From Date:"},
        {"RETAIL", "3", "01-01-2025", "01-01-2028", "Cannot create overlapped", "From Date:"},
    };
    auto list = open(TINPRICEMASTER);
    auto form = list.insert();
    form.type("Price ID:", "A'B");
    EXPECT_EQ(message().caption, "Warning: Price ID");
    for (const auto& [id, version, from, to, text, focus] : refused) {
        fill(form, id, version, from, to);
        form.ok();
        EXPECT_THAT(message().text, HasSubstr(text));
        EXPECT_EQ(form.focus(), focus);
    }
    // The form still holds the last refused entry, RETAIL version 3 from 01-01-2025. Ending one
    // day before 01-01-2026 is enough to make it fit, so sharing a single day already counts as an
    // overlap.
    form.type("To Date:", "31-12-2025").ok();
    EXPECT_TRUE(INP3->fetch("RETAIL", 3));
}

TEST_F(PriceMasters, AHeldVersionMayOverlapButCannotThenBeReleased)
{
    auto list = open(TINPRICEMASTER);
    auto form = list.insert();
    // The overlap is accepted because the draft is on hold. Releasing the draft afterwards would
    // put two active versions on the same dates.
    fill(form, "PROMO", "2", "01-12-2026", "31-12-2026");
    form.ok();
    ASSERT_FALSE(form.isOpen());

    form = list.list().select("Year-end sale (draft)").change();
    EXPECT_FALSE(form.enabled("Version No:"));
    form.check("Hold", false).ok();
    EXPECT_EQ(message().text, "Cannot allow more than one price list to overlap dates");
    // The refusal sets Hold again by itself, which is why the next OK saves without another edit.
    EXPECT_TRUE(form.checked("Hold"));
    form.ok();
    EXPECT_FALSE(form.isOpen());
}

TEST_F(PriceMasters, AVersionInUseOrOneThatCannotBeCheckedKeepsItsMode)
{
    // EXPORT is now used by transactions and DEALER by a sales plan. Both lock the mode, but the
    // plan leaves the control quantity open to change.
    given("update PSTransHdr set PriceID = 'EXPORT'; insert into WAPSOPlan (PriceID, VersionNo) values ('DEALER', 1)");
    for (const std::string id : {"EXPORT", "DEALER"}) {
        auto form = change(id.c_str());
        EXPECT_EQ(form.enabled(INP3->UseControlQty), id == "DEALER");
        form.choose(INP3->MixItemBonus, Mode);
        EXPECT_THAT(message().text, HasSubstr("already used in Transaction"));
        EXPECT_EQ(form.text(INP3->MixItemBonus), "None");
    }

    auto form = change("RETAIL");
    // The table is dropped after the form has opened, so it is the choice of a mode that meets the
    // failure. Use that cannot be ruled out counts as use, and the mode goes back to None.
    given("drop table WAPSOPlan");
    form.choose(INP3->MixItemBonus, Mode);
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(form.text(INP3->MixItemBonus), "None");
}

TEST_F(PriceMasters, EachModeRemovesWhatItDisallowsOnceTheUserAgrees)
{
    // What should be left in each mode, as leftOfFullVersion writes it. Mode 0 drops the kit
    // lines, 1 drops the invoice discount and types 3 and 4, 2 keeps type 1 alone, and 3 keeps
    // types 1, 3 and 4.
    const std::pair<int, const char*> modes[] = {{0, "0 1 "}, {1, "1 0 012"}, {2, "2 1 1"}, {3, "3 1 134"}};
    for (const auto& [mode, left] : modes) {
        // Each pass needs a fresh version. The delete takes the discounts and kits along;
        // otherwise they would still be there when the same keys are inserted again.
        given("delete from INPriceMaster where PriceID = 'FULL'");
        givenFullVersion();
        auto form = change("FULL");
        // A mode's number is also its place among the choices. Mode 3 is the version's current
        // mode, yet saving it still asks, since the kit has lines of types 0 and 2.
        form.choose(INP3->MixItemBonus, form.choices(INP3->MixItemBonus).at(mode)).ok();
        EXPECT_EQ(message(Answer::No).caption, "Delete");
        // Answering No must leave both the tables and the open form as they were, so that OK can
        // be pressed again.
        EXPECT_EQ(leftOfFullVersion(), "3 1 01234");
        form.ok();
        message(Answer::Yes);
        EXPECT_EQ(leftOfFullVersion(), left);
    }
}

TEST_F(PriceMasters, TheRemovalsAndTheSaveStandOrFallTogether)
{
    givenFullVersion();
    auto form = change("FULL").choose(INP3->MixItemBonus, Mode);
    // The first table makes the save of the master fail, the second the removal of kit lines. In
    // both cases the whole version has to survive, including what another statement may already
    // have removed.
    for (const std::string table : {"INPriceMaster", "INGiftKitDtl"}) {
        breakWrites(table);
        form.ok();
        message(Answer::Yes);
        EXPECT_THAT(message().text, HasSubstr("The disk is full."));
        EXPECT_TRUE(form.isOpen());
        EXPECT_EQ(leftOfFullVersion(), "3 1 01234");
        // Otherwise this table would go on failing in the next pass, which is meant to test the
        // other one alone.
        given("drop trigger broken on " + table);
    }
    EXPECT_THAT(auditLines(), IsEmpty());
}

TEST_F(PriceMasters, OnlyWhatReallyHappensIsAudited)
{
    given("insert into WAPSOPlan (PriceID, VersionNo) values ('DEALER', 1)");
    auto list = open(TINPRICEMASTER);
    // Neither a refused delete nor one the user declines may leave an audit line.
    list.list().select("DEALER").remove();
    EXPECT_THAT(message().text, HasSubstr("sales plan"));
    list.list().select("EXPORT").key("Delete");
    message(Answer::No);
    EXPECT_THAT(auditLines(), IsEmpty());

    list.change().ok();
    list.list().remove();
    EXPECT_THAT(auditLines(), ElementsAre("User Change Price Master With PriceID : EXPORT, VersionNo : 1",
                                          "User ADMIN Delete Price Master With PriceID : EXPORT, VersionNo : 1"));
    // A select without columns still returns one row per match, so an empty result shows that the
    // price lines went with the master.
    EXPECT_THAT(stored("select from INPriceList where PriceID = 'EXPORT'"), IsEmpty());
}

TEST_F(PriceMasters, AnAuditLineThatFailsDoesNotHoldUpTheChange)
{
    // With the log refusing writes, the change itself must still be stored.
    breakWrites("QWExceptionLog");
    change("EXPORT").type("Description:", "Overseas").ok();
    EXPECT_THAT(stored("select Description, ChangeLogin from INPriceMaster where PriceID = 'EXPORT'"),
                ElementsAre("Overseas ADMIN"));
}

TEST_F(PriceMasters, AnAuditLineThatLosesADeadlockIsWrittenOnTheNextTry)
{
    // Makes the first insert into the log fail with a deadlock. A sequence is not rolled back with
    // its transaction, so the second try draws 2 and passes; a counter kept in a table would start
    // over and fail each time. The trigger function runs with the rights of whoever inserts, hence
    // the grant.
    given(R"(
        create sequence Tries;
        grant usage on sequence Tries to public;
        create function LoseOnce() returns trigger language plpgsql as $$
        begin
            if nextval('Tries') = 1 then raise deadlock_detected; end if;
            return new;
        end $$;
        create trigger lose_once before insert on QWExceptionLog for each row execute function LoseOnce())");
    change("EXPORT").ok();
    EXPECT_THAT(auditLines(), ElementsAre("User Change Price Master With PriceID : EXPORT, VersionNo : 1"));
}

TEST_F(PriceMasters, ADownloadAddsMissingItemsAndOverwritesOnlyWhenToldTo)
{
    // Covers one term and four items, ordered by item and quantity. Items that the download leaves
    // out simply have no row here.
    const auto lines = [] {
        return stored(
            "select TOP_ID, ItemID, Qty, UnitPrice, Discount from INPriceList where PriceID = 'DEALER' "
            "and TOP_ID = 'N30' and ItemID in ('KW-MUG-01', 'KW-MUG-02', 'SV-INS-01', 'RM-GLU-01') order by 2, 3");
    };
    given("update INItem set Sales_Price = 25000.5 where ItemID = 'KW-MUG-01'");
    auto list = open(TINPRICEMASTER);
    list.list().select("DEALER");
    const auto download = [&](Answer overwrite) {
        list.press("Download from Item");
        message(overwrite);
    };
    // Cancel adds nothing: the two KW-MUG-01 lines are all there is.
    download(Answer::Cancel);
    EXPECT_EQ(lines().size(), 2);
    download(Answer::No);
    EXPECT_EQ(message().caption, "Download Item");
    // No adds the missing SV-INS-01 and leaves existing prices alone. KW-MUG-02 and RM-GLU-01 are
    // not taken over.
    EXPECT_THAT(lines(),
                ElementsAre("N30 KW-MUG-01 1 24000 10", "N30 KW-MUG-01 48 24000 15", "N30 SV-INS-01 1 350000 0"));
    download(Answer::Yes);
    message();
    // Yes replaces the price of the line for quantity 1 with 25000.5 but keeps its discount of 10.
    // The line for 48 is left as it was.
    EXPECT_THAT(lines(), ElementsAre("N30 KW-MUG-01 1 25000.5 10", "N30 KW-MUG-01 48 24000 15", testing::_));

    breakWrites("INPriceList");
    download(Answer::Yes);
    EXPECT_THAT(message().text, HasSubstr("The disk is full."));
}

} // namespace
} // namespace stkbas
