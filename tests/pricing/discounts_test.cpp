/*
 * Drives the invoice discount and special price screens as a user would and compares the outcome
 * with stored rows, messages and audit lines. The fixtures add nothing to PricingTest, so the
 * price lists named here come from its data. Screens opened from a list work on the row selected
 * there, which makes the order of select, insert and change calls matter.
 */
#include "pricing/pricing_test.h"
#include "records/pricing.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct InvoiceDiscounts : PricingTest {};

TEST_F(InvoiceDiscounts, EachFamilyKeepsItsOwnThresholdAndAuditsItsTiers)
{
    // The families differ in where the typed 7.5 lands: RETAIL stores it as Amount with Qty 0,
    // DEALER as Qty with Amount 0. The delete audit reports Amount for both, hence "Amount : 0"
    // for DEALER.
    const struct {
        const char *id, *prompt, *tier, *changed, *deleted;
    } families[] = {{"RETAIL", "Amount:", "7.5 0 4 20", "Amount : 7.5", "Amount : 7.5"},
                    {"DEALER", "Control Qty:", "0 7.5 4 20", "Control Qty : 7.5", "Amount : 0"}};
    for (const auto& [id, prompt, tier, changed, deleted] : families) {
        // Exactly two audit lines are expected per pass, so those of the previous family must go
        // first.
        given("delete from QWExceptionLog");
        auto list = openOn(id, 1, CHOOSE_INVOICEDISC).choose("TOP ID:", "Net 60 days").choose("Currency ID:", "SGD");
        auto form = list.insert().ok();
        EXPECT_EQ(form.title(), "Record will be Added");
        EXPECT_EQ(form.focus(), prompt);
        EXPECT_FALSE(form.enabled("Min Item:"));
        form.type(prompt, "7.5").type("Discount Amount:", "20").check("Use Discount Percentage");
        form.type(IND->Discpct2, "101");
        EXPECT_EQ(message().caption, "Error");
        form.type(IND->Discpct2, "4").ok();
        EXPECT_THAT(stored("select Amount, Qty, Discpct2, DiscAmt from INInvoiceDiscount "
                           "where (PriceID, TOP_ID, CurrencyID) = ({}, 'N60', 'SGD')",
                           id),
                    ElementsAre(tier));

        // OK with nothing edited still counts as a change and is audited.
        list.change().ok();
        list.list().remove();
        const auto line = [id = id](const char* start, const char* threshold) {
            return fmt::format("{} With PriceID : {}, TOPID : N60, {}, CurrencyID : SGD, VersionNo : 1", start, id,
                               threshold);
        };
        EXPECT_THAT(auditLines(), ElementsAre(line("User Change Invoice Discount", changed),
                                              line("User ADMIN Delete invoice Discount", deleted)));
    }
}

TEST_F(InvoiceDiscounts, OneSetOfRightsGovernsBothFamilies)
{
    // One grant is made, yet both families must show the same menu: Insert and Change without
    // Delete, and no copy button.
    grant("CLERK", "TINInvoiceDiscount", 0b00111);
    signOn("CLERK");
    for (const char* id : {"RETAIL", "DEALER"}) {
        auto list = openOn(id, 1, CHOOSE_INVOICEDISC);
        EXPECT_THAT(list.list().menu(), ElementsAre("Insert", "Change"));
        EXPECT_FALSE(list.visible("Copy Invoice Discount"));
    }
}

struct SpecialPrices : PricingTest {};

TEST_F(SpecialPrices, LinesAndDiscountsFollowTheRowAboveThem)
{
    auto window = open(TINSPECIALPRICE);
    EXPECT_THAT(window.list(2).column("Discount"), ElementsAre("3.00", "1.50"));
    window.list().select("STAFF");
    EXPECT_THAT(window.list(2).rows(), IsEmpty());

    // list() holds the price rows, list(1) the item lines and list(2) the discounts of the
    // selected line. The unknown item is refused with a message, and the same form then accepts a
    // valid one.
    auto line = window.list(1).insert().type("Seq:", "2").type("Item ID:", "NONESUCH");
    EXPECT_THAT(message().text, HasSubstr("NONESUCH"));
    line.type("Item ID:", "EL-FAN-01").ok();
    window.list(2).insert().type("Seq 2:", "1").type("Discount:", "4").ok();
    window.list().change().type("Price ID:", "CREW").ok();
    const auto discounts = [] { return stored("select PriceID, Seq from INSpcPriceDisc where Discount = 4"); };
    EXPECT_THAT(discounts(), ElementsAre("CREW 2"));
    window.list().select("CREW").remove();
    EXPECT_THAT(discounts(), IsEmpty());
    EXPECT_THAT(auditLines(), IsEmpty());
}

TEST_F(SpecialPrices, ADiscountOnItsOwnMustNameALine)
{
    auto list = open(TINSPCPRICEDISC);
    auto form = list.insert().type("Price ID:", "NONESUCH");
    EXPECT_THAT(message().text, HasSubstr("NONESUCH"));
    form.type("Price ID:", "HOTEL").type("Seq:", "3");
    EXPECT_THAT(message().text, HasSubstr("no line 3"));
    form.type("Seq:", "2").ok();
    EXPECT_EQ(list.list().selected("Seq"), "2");
}

TEST_F(SpecialPrices, ThePlainDiscountFormsStoreTheirRows)
{
    // The form takes its price list from the shared INP2 record, so PriceID must be set before the
    // call.
    const auto onALine = [] {
        INP2->PriceID = "EXPORT";
        FTINPRICEDISCOUNT();
    };
    open(onALine, RequestInsert).type("Discount:", "2.5").ok();
    EXPECT_THAT(stored("select Discount from INPriceDiscount where PriceID = 'EXPORT'"), ElementsAre("2.5"));
    open(FTINCASCADEDISC, RequestInsert).ok();
    EXPECT_EQ(response(), ResponseCompleted);
}

} // namespace
} // namespace stkbas
