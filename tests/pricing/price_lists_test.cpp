/*
 * Drives the price line window, its entry form and its gift list as a user would, then checks the
 * screen, the stored rows and the audit log. The windows take their price version from the shared
 * INP3 buffer, which openOn fills just before it runs the procedure. A test chooses a TOP, edits
 * lines under it and reads the outcome back through stored or auditLines. SQL passed to given runs
 * as another user, so it can also change data or break a table while a window is open.
 */
#include "pricing/pricing_test.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct PriceLists : PricingTest {
    // The caption "Unit Price:" leads to the currency choice in these tests, so the amount is
    // found through its field instead.
    const Where price = INP2->UnitPrice;

    // The term is the description shown on screen, such as "Net 30 days"; the tables hold its
    // code, such as N30.
    Screen lines(const char* id, const char* term) { return openOn(id, 1, TINPRICELIST).choose("TOP ID:", term); }
};

TEST_F(PriceLists, ALineIsAddedUnderTheTermShownAndItsChangeAndDeleteAreAudited)
{
    auto masters = open(TINPRICEMASTER);
    masters.list().select("EXPORT");
    auto list = masters.press("Price List").choose("TOP ID:", "Net 14 days");
    EXPECT_THAT(list.list().rows(), IsEmpty());
    EXPECT_FALSE(list.enabled("Copy Price List"));

    auto form = list.insert();
    form.type("Item ID:", "NONESUCH");
    EXPECT_THAT(message().text, HasSubstr("NONESUCH"));
    form.lookUp("Item ID:").list().pick("EL-LED-01");
    EXPECT_THAT(form.choices("Unit ID"), ElementsAre("PCS", "DOZ", "CTN"));
    form.ok();
    // Picking the item does not fill in the unit, so OK keeps the form open and moves to the
    // missing entry.
    EXPECT_EQ(form.focus(), "Unit ID");
    form.choose("Unit ID", "PCS").type("Minimal Qty:", "2.5").ok();

    // The same item, unit and quantity in a second currency. It turns up beside the IDR line once
    // the change below has been saved.
    given("insert into INPriceList (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, CurrencyID) "
          "values ('EXPORT', 1, 'N14', 'EL-LED-01', 'PCS', 2.5, 'USD')");
    list.change().ok();
    EXPECT_THAT(list.list().column("Ccy"), ElementsAre("IDR", "USD"));
    EXPECT_THAT(list.list().selected("Register Date"), testing::StartsWith(stored("select current_date::text").at(0)));
    list.list().remove();
    // The unit is padded to five characters, hence the two blanks after PCS. The text has no
    // currency, so it fits whichever of the two lines is changed or deleted. The exact match below
    // also shows that adding a line is not audited.
    const std::string line =
        " Price List With PriceID : EXPORT, ItemID : EL-LED-01, UnitID : PCS  , Qty : 2.5, TOP ID : N14, Version No : 1";
    EXPECT_THAT(auditLines(), ElementsAre("User Change" + line, "User Delete" + line));
}

TEST_F(PriceLists, TheListKeepsItsVersionWhenTheItemLookupShowsOtherPrices)
{
    for (const char* term : {"Net 30 days", "Net 14 days"}) { // with lines and without
        auto list = lines("BUY", term);
        auto form = list.insert();
        // The lookup leaves another version in INP3. A list or form that still read its price from
        // that buffer would stop showing BUY in the checks below.
        lookAtPricesInItemLookup(form);
        // Left without a pick, the empty entry is checked as it stands.
        EXPECT_EQ(message().text, "The item is required.");
        form.cancel();
        EXPECT_EQ(list.text("Price ID:"), "BUY") << term;
        EXPECT_EQ(list.insert().text("Price ID:"), "BUY") << term;
    }
}

TEST_F(PriceLists, ASalesPriceIsSuggestedInDecimalsAndAPurchasePriceNotAtAll)
{
    configure("Glo:PicturePrice", 4);
    GLO->PicturePrice = 4;
    // The conversions divide the item's price without a remainder: 1250.75 / 10 = 125.0750 for DOZ
    // and 1250.75 / 0.5 = 2,501.5000 for CTN.
    given("update INItem set Sales_Price = 1250.75, Unit2 = 'KG', USEQTY2CALC_ = 1 where ItemID = 'KW-PLT-01';"
          "update INUnitSetDtl set Conversion = 10 where UnitID = 'DOZ';"
          "update INUnitSetDtl set Conversion = 0.5 where UnitID = 'CTN'");
    auto form = lines("RETAIL", "Net 60 days").insert().type("Item ID:", "KW-PLT-01");
    EXPECT_THAT(form.choices("Unit ID"), Not(Contains("KG")));
    EXPECT_EQ(form.choose("Unit ID", "DOZ").text(price), "125.0750");
    EXPECT_EQ(form.choose("Unit ID", "CTN").text(price), "2,501.5000");
    // The suggestion is not carried over into another currency; choosing USD sets the amount to
    // zero.
    EXPECT_EQ(form.choose("Unit Price:", "USD").text(price), "0.0000");

    // On the purchase side KG is offered, and first. The typed 9 survives the choice of a unit
    // because no suggestion replaces it.
    form = lines("BUY", "Net 60 days").insert().type("Item ID:", "KW-PLT-01").type(price, "9");
    EXPECT_EQ(form.choices("Unit ID").front(), "KG");
    EXPECT_EQ(form.choose("Unit ID", "PCS").text(price), "9.0000");
}

TEST_F(PriceLists, ALineGivesOneKindOfDiscountWithinItsLimits)
{
    auto form = lines("RETAIL", "Net 30 days").change();
    EXPECT_FALSE(form.enabled("Discount Amount:"));
    // 100 is still accepted as a percentage, while 100.01 is refused and its entry goes back to
    // zero.
    form.type(INP2->Discount, "100").type(INP2->DiscPct5, "100.01");
    EXPECT_EQ(message().text, "Discount cannot greater than 100");
    EXPECT_EQ(form.text(INP2->DiscPct5), "0.00");

    // Switching the kind of discount clears the other kind: the 100 typed above is gone here, and
    // the amount of 5 is gone once percentages are switched on again. A negative amount is refused
    // as well.
    form.check("Use Discount Percentage", false).type("Discount Amount:", "-1");
    EXPECT_EQ(form.text(INP2->Discount), "0.00");
    EXPECT_EQ(form.text("Discount Amount:"), "0.00");
    form.type("Discount Amount:", "5").check("Use Discount Percentage");
    EXPECT_EQ(form.text("Discount Amount:"), "0.00");
}

TEST_F(PriceLists, GiftKitsTakeThePlaceOfGiftsAndBonusQuantities)
{
    given("update INPriceList set BonusQty = 2, Multiple = 1");
    // The order matters: saving under setting 0 must keep the quantities, and saving under 1
    // clears them. The other way round, the first pass would leave nothing to keep.
    for (const int setting : {0, 1}) {
        configure("MixItemBonus", setting);
        auto list = lines("RETAIL", "Net 30 days");
        EXPECT_EQ(list.visible("Gifts"), setting == 0);
        auto form = list.change();
        EXPECT_EQ(form.visible("Bonus Qty:"), setting == 0);
        form.ok();
        EXPECT_THAT(stored("select BonusQty, Multiple from INPriceList where ChangeLogin = 'ADMIN'"),
                    ElementsAre(setting == 0 ? "2 1" : "0 0"));
    }
}

TEST_F(PriceLists, AListThatCostingReadsHoldsOneLineForEachItem)
{
    // Tells whether another RM-GLU-01 line, in the unit SACK, could be saved. A refused form stays
    // open.
    const auto takesSecondLine = [&](const char* id) {
        auto form = lines(id, "Net 30 days").insert().type("Item ID:", "RM-GLU-01").choose("Unit ID", "SACK");
        form.ok();
        return !form.isOpen();
    };
    EXPECT_FALSE(takesSecondLine("COSTING"));
    // BUY becomes restricted as soon as a costing row names it with this term. With COD as that
    // row's term, a second line under N30 is accepted again.
    given("insert into INCostPreCalc (PriceID, VersionNo, TOPID2) values ('BUY', 1, 'N30')");
    EXPECT_FALSE(takesSecondLine("BUY"));
    given("update INCostPreCalc set TOPID2 = 'COD'");
    EXPECT_TRUE(takesSecondLine("BUY"));

    auto list = lines("COSTING", "Net 30 days");
    // The rule holds for changes too: the new item is refused even with a different minimal
    // quantity.
    auto form = list.list().select("RM-SCR-01").change().type("Item ID:", "RM-SCR-02").type("Minimal Qty:", "5").ok();
    EXPECT_EQ(form.focus(), "Item ID:");
    // With the table gone the check cannot be made, so nothing may be saved or audited. The form
    // stays open and the same entry goes through once the table is back.
    given("alter table INCostPreCalc rename to Gone");
    form.type("Item ID:", "RM-SCR-01").ok();
    EXPECT_EQ(message().caption, "Error");
    EXPECT_THAT(auditLines(), IsEmpty());
    given("alter table Gone rename to INCostPreCalc");
    form.ok();
    EXPECT_FALSE(form.isOpen());
}

TEST_F(PriceLists, TheLineOfAQualifyingItemOrOneThatCannotBeCheckedIsNotDeleted)
{
    given("insert into INGiftKit (PriceID, VersionNo, GiftID, TOPID) values ('RETAIL', 1, 'K', 'N30');"
          "insert into INGiftKitItem (PriceID, VersionNo, GiftID, TOPID, ItemID) "
          "values ('RETAIL', 1, 'K', 'N30', 'EL-FAN-01')");
    auto list = lines("RETAIL", "Net 30 days").list();
    list.select("EL-FAN-01").key("Delete");
    EXPECT_THAT(message().text, HasSubstr("already exists in Mix Item Bonus"));
    // A check that fails has to block the delete just as a found kit item does.
    given("alter table INGiftKitItem rename to Gone");
    list.key("Delete");
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_THAT(list.column("Item ID"), Contains("EL-FAN-01"));
    EXPECT_THAT(auditLines(), IsEmpty());
}

TEST_F(PriceLists, ALinesGiftsAreUsableItemsAndGoWithIt)
{
    configure("MixItemBonus", 0);
    GLO->Range1 = GLO->Range2 = 210;
    auto prices = lines("RETAIL", "Net 30 days");
    prices.list().select("FG-TBL-01");
    auto gifts = prices.press("Gifts");
    EXPECT_THAT(gifts.list().column("Gift ID"), ElementsAre("KW-PLT-01", "TX-RUN-01"));

    auto form = gifts.insert();
    for (const char* unusable : {"KW-MUG-02", "NONESUCH"})
        EXPECT_EQ(form.type("Gift ID:", unusable).text("Gift ID:"), "");
    auto items = form.lookUp("Gift ID:").list();
    // KW-MUG-02 was refused when typed, and TX-RUN-01 is already among this line's gifts; the
    // lookup offers neither.
    EXPECT_THAT(items.column("Item ID"), AllOf(Not(Contains("KW-MUG-02")), Not(Contains("TX-RUN-01"))));
    items.pick("KW-MUG-01");
    form.type("Qty:", "1").ok();
    EXPECT_EQ(form.focus(), "Unit ID:");
    form.choose("Unit ID:", "DOZ").ok();
    gifts.change().ok();
    gifts.list().remove();
    const std::string gift = " Price List Gift With PriceID : RETAIL, ItemID : FG-TBL-01, UnitID : PCS  , Qty : 1, "
                             "TOPID : N30, VersionNo : 1, GiftID : KW-MUG-01";
    EXPECT_THAT(auditLines(), ElementsAre("User Change" + gift, "User Delete" + gift));

    gifts.close();
    prices.list().remove();
    // Deleting the N30 line takes its gifts along, while those of the same item under COD must
    // stay.
    EXPECT_THAT(stored("select distinct TOP_ID from INPriceGift where VersionNo = 1 and ItemID = 'FG-TBL-01'"),
                ElementsAre("COD"));
}

} // namespace
} // namespace stkbas
