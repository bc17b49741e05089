/*
 * Tests copying prices, gifts, invoice discount tiers and kits from one price master version to
 * another, and copying price lists and tiers between terms of one version. SRC 1 is the source
 * throughout; the dialogs are filled in, confirmed and judged by the rows they leave. Expected
 * figures follow from the amounts set up in the constructor, passed through the typed factors,
 * roundings and exchange rate. Copies that are refused or interrupted must leave the destination
 * as it was.
 */
#include "pricing/pricing_test.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// SRC 1 prices a chair (group 110), with a gift, and a plate (group 210) by the piece and the dozen. DST 2 is empty.
struct PriceCopies : PricingTest {
    PriceCopies()
    {
        // The tiers cover three cases: a percentage tier of 5 with Discpct5 at 99, an IDR amount
        // of 30 and a USD amount of 4. The dollar rate of 16000 turns an IDR addition into
        // dollars.
        given(R"(
            insert into INPriceMaster (PriceID, VersionNo, MixItemBonus) values ('SRC', 1, 2), ('DST', 2, 2);
            insert into INPriceList (PriceID, VersionNo, TOP_ID, CurrencyID, ItemID, UnitID, Qty, UnitPrice, Commission)
            values ('SRC', 1, 'COD', 'IDR', 'FG-CHR-01', 'PCS', 1, 1234, 2),
                   ('SRC', 1, 'COD', 'IDR', 'KW-PLT-01', 'PCS', 1, 12.75, 0),
                   ('SRC', 1, 'COD', 'IDR', 'KW-PLT-01', 'DOZ', 2, 150, 0);
            insert into INPriceGift (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, GiftID, GiftQty, GiftUnitID)
            values ('SRC', 1, 'COD', 'FG-CHR-01', 'PCS', 1, 'TX-CSH-01', 1, 'PCS');
            insert into INInvoiceDiscount (PriceID, VersionNo, TOP_ID, CurrencyID, Amount, DiscPct_, Discount, Discpct5,
                                           DiscAmt)
            values ('SRC', 1, 'COD', 'IDR', 100, 1, 5, 99, 0), ('SRC', 1, 'COD', 'IDR', 200, 0, 0, 0, 30),
                   ('SRC', 1, 'COD', 'USD', 300, 0, 0, 0, 4);
            update QWXRPeriod set Rate = 16000 where CurrencyID = 'USD')");
    }

    // Counted from the "To:" prompt, the next control takes the version and the one after it the
    // mode.
    const Where mode = Where{"To:"}.next(2);

    Screen copyToDestination()
    {
        return openOn("SRC", 1, PRECOPYPRICEMASTER).type("To:", "DST").type(Where{"To:"}.next(), "2");
    }

    // Ordered by item and quantity, the source gives the chair, the plate by the piece, then the
    // plate by the dozen.
    static Texts prices(const char* id, const char* term = "COD")
    {
        return stored("select UnitPrice from INPriceList where PriceID = {} and TOP_ID = {} order by ItemID, Qty", id,
                      term);
    }
    static Texts gifts(const char* id, const char* term = "COD")
    {
        return stored("select GiftID from INPriceGift where PriceID = {} and TOP_ID = {} order by 1", id, term);
    }
    static Texts tiers(const char* id, const char* term = "COD")
    {
        return stored("select Discount, Discpct5, DiscAmt from INInvoiceDiscount where PriceID = {} and TOP_ID = {} "
                      "order by Amount",
                      id, term);
    }
    /// A range's prompts are the company's own captions.
    static Where group(const char* end)
    {
        return fmt::format("{} {}:", end, db::scalar<std::string>("select Group0 from INTableNames"));
    }
};

TEST_F(PriceCopies, TheDestinationMustBeAnotherVersionThatExists)
{
    auto dialog = openOn("SRC", 1, PRECOPYPRICEMASTER);
    EXPECT_EQ(dialog.focus(), "To:");
    // The lower-case id is still recognised as the source. DST then fails because it exists as
    // version 2, which has not been entered here.
    dialog.type("To:", "src").ok();
    EXPECT_EQ(message().text, "Cannot copy price master onto itself");
    dialog.type("To:", "DST").ok();
    EXPECT_THAT(message().text, HasSubstr("destination is not found"));

    // A group that does not exist is replaced by the lowest one there is.
    dialog.type(group("From"), "7");
    EXPECT_EQ(dialog.text(group("From")), stored("select min(ItemGroupID) from INItemGroup").at(0));
    dialog.lookUp(group("From")).list().pick("210");
    EXPECT_EQ(dialog.text(group("From")), "210");
}

TEST_F(PriceCopies, AVersionIsCopiedWithItsFormulas)
{
    // A null brand matches no comparison in SQL, so a range condition written without regard to it
    // would drop the plate from the copy.
    given("update INItem set ItemBrandID = null where ItemID = 'KW-PLT-01'");
    auto dialog = copyToDestination().choose(mode, "Use Percentage");
    dialog.type("Price Formula Factor:", "10").choose("Rounding", "10");
    dialog.type("Percentage Discount:", "-1.5").type(Where{"Percentage Discount:"}.next(4), "2");
    dialog.type(Where{"Discount Amount:"}.next(), "8000").ok();

    // 1234 plus 10% is 1357.4, rounded to 1360; 12.75 becomes 14.025 and then 10; 150 becomes 165
    // and then 170.
    EXPECT_THAT(prices("DST"), ElementsAre("1360", "10", "170"));
    EXPECT_THAT(stored("select Commission, RegisterLogin from INPriceList where PriceID = 'DST' and UnitPrice = 1360"),
                ElementsAre("2 ADMIN"));
    EXPECT_THAT(gifts("DST"), ElementsAre("TX-CSH-01"));
    // The percentage tier goes from 5 to 3.5, and its 99 plus 2 is capped at 100. The amounts gain
    // 8000 IDR: 30 becomes 8030, and the USD tier gains 8000 / 16000 = 0.5. Percentages are not
    // added to amount tiers, nor amounts to percentage tiers.
    EXPECT_THAT(tiers("DST"), ElementsAre("3.5 100 0", "0 0 8030", "0 0 4.5"));
}

TEST_F(PriceCopies, ANewPriceGoesToOneUnitAndQuantityWithinTheRanges)
{
    auto dialog = copyToDestination().choose(mode, "Use Amount").type(group("From"), "210");
    EXPECT_EQ(dialog.text("Old price (amount):"), "12.7500");
    dialog.choose("Unit ID:", "DOZ").choose("Currency ID:", "IDR").type("Minimal Qty:", "2");
    dialog.type("New price (amount):", "140").ok();
    // Yes goes back to the new price without copying; No goes ahead with the copy.
    message(Answer::Yes);
    EXPECT_EQ(dialog.focus(), "New price (amount):");
    dialog.ok();
    message(Answer::No);
    // The dozen takes the new price, and the piece is copied at its old one. The chair, in group
    // 110, is outside the range, and so is the gift that depends on it.
    EXPECT_THAT(prices("DST"), ElementsAre("12.75", "140"));
    EXPECT_THAT(gifts("DST"), IsEmpty());
}

TEST_F(PriceCopies, WhatTheDestinationHasIsReplacedOnlyWithOverwrite)
{
    copyToDestination().ok();
    // Makes the destination differ in four ways: changed prices, a missing dozen line, another
    // gift and another tier amount.
    given("update INPriceList set UnitPrice = 7 where PriceID = 'DST';"
          "delete from INPriceList where PriceID = 'DST' and UnitID = 'DOZ';"
          "update INPriceGift set GiftID = 'TX-CSH-02' where PriceID = 'DST';"
          "update INInvoiceDiscount set DiscAmt = 1 where PriceID = 'DST' and Amount = 200");

    // Without overwrite the copy just fills the gap, so the dozen returns at 150 and the three
    // altered values stay. The last copy shows that overwriting is the default.
    copyToDestination().check("Overwrite destination price master?", false).ok();
    EXPECT_THAT(prices("DST"), ElementsAre("7", "7", "150"));
    EXPECT_THAT(gifts("DST"), ElementsAre("TX-CSH-02"));
    EXPECT_EQ(tiers("DST").at(1), "0 0 1");

    copyToDestination().ok();
    EXPECT_EQ(prices("DST"), prices("SRC"));
    EXPECT_EQ(gifts("DST"), gifts("SRC"));
    EXPECT_EQ(tiers("DST"), tiers("SRC"));
}

TEST_F(PriceCopies, KitsAndTiersGoOnlyWhereTheyAreValid)
{
    given(R"(
        insert into INGiftKit (PriceID, VersionNo, GiftID, TOPID)
        values ('SRC', 1, 'CHAIR', 'COD'), ('SRC', 1, 'PLATE', 'COD'), ('DST', 2, 'OWN', 'COD');
        insert into INGiftKitItem (PriceID, VersionNo, GiftID, TOPID, ItemID) values
            ('SRC', 1, 'CHAIR', 'COD', 'FG-CHR-01'), ('SRC', 1, 'PLATE', 'COD', 'KW-PLT-01'),
            ('DST', 2, 'OWN', 'COD', 'KW-PLT-01');
        insert into INGiftKitDtl (PriceID, VersionNo, GiftID, TOPID, Type, Qty) values ('SRC', 1, 'CHAIR', 'COD', 1, 3))");
    const auto kits = [] {
        return stored("select GiftID, i.ItemID, d.Qty from INGiftKitItem i left join INGiftKitDtl d "
                      "using (PriceID, GiftID) where PriceID = 'DST' order by 1");
    };
    // The source has mode 2. Neither a destination in another mode nor one that also uses control
    // quantities receives kits or tiers, so OWN remains the sole kit.
    for (const char* destination : {"MixItemBonus = 1", "MixItemBonus = 0, UseControlQty = 1"}) {
        given(fmt::format("update INPriceMaster set {} where PriceID = 'DST'", destination));
        copyToDestination().ok();
        EXPECT_THAT(tiers("DST"), IsEmpty());
        EXPECT_EQ(kits().size(), 1);
    }
    given("update INPriceMaster set MixItemBonus = 2 where PriceID = 'DST'");
    // A copy narrowed to one item group brings no kits, not even PLATE, whose item is in that
    // group.
    copyToDestination().type(group("From"), "210").ok();
    EXPECT_EQ(kits().size(), 1);
    // Copying twice must not double the kits. PLATE is left out because OWN already has the plate
    // for this term. OWN has no benefit line, so its quantity from the left join reads as 0.
    copyToDestination().ok();
    copyToDestination().ok();
    EXPECT_THAT(kits(), ElementsAre("CHAIR FG-CHR-01 3", "OWN KW-PLT-01 0"));
}

TEST_F(PriceCopies, ACopyThatCannotFinishLeavesNothing)
{
    // With this row present, an item may have one line for the term, but the plate has two, by the
    // piece and by the dozen.
    given("insert into INCostPreCalc (PriceID, VersionNo, TOPID2) values ('DST', 2, 'COD')");
    copyToDestination().ok();
    EXPECT_THAT(message().text, HasSubstr("KW-PLT-01 may have only one line"));
    EXPECT_EQ(response(), ResponseCancelled);

    given("delete from INCostPreCalc");
    // The failure comes from the tiers, yet the prices and gifts must be gone too: the whole copy
    // is undone, not just the failing part.
    breakWrites("INInvoiceDiscount");
    copyToDestination().ok();
    message();
    EXPECT_THAT(prices("DST"), IsEmpty());
    EXPECT_THAT(gifts("DST"), IsEmpty());
}

TEST_F(PriceCopies, APriceListIsCopiedToTheChosenTermOrRepricedInItsOwn)
{
    auto list = openOn("SRC", 1, TINPRICELIST);
    auto dialog = list.press("Copy Price List").ok();
    EXPECT_EQ(dialog.focus(), "To TOP ID:");
    dialog.choose("To TOP ID:", "N30").type("Formula Factor:", "2.5").ok();
    // The factor is a percentage: 1234 * 1.025 = 1264.85, and 12.75 * 1.025 = 13.06875, kept to
    // four decimals as 13.0688.
    EXPECT_THAT(prices("SRC", "N30"), ElementsAre("1264.85", "13.0688", "153.75"));
    EXPECT_THAT(gifts("SRC", "N30"), ElementsAre("TX-CSH-01"));

    list.press("Copy Price List").choose("To TOP ID:", "N30").check("Overwrite if exist?", false).ok();
    EXPECT_EQ(prices("SRC", "N30").at(0), "1264.85");
    // Taking off 101% would make the prices negative, so the copy is refused.
    list.press("Copy Price List").choose("To TOP ID:", "N30").type("Formula Factor:", "-101").ok();
    EXPECT_THAT(message().text, HasSubstr("below 0"));

    // Copying to the list's own term reprices it in place: 12.75 rounds to 13.00, and the gift is
    // neither lost nor doubled.
    list.press("Copy Price List").choose("To TOP ID:", "COD").choose("Rounding", "1").ok();
    EXPECT_THAT(list.list().column("Unit Price"), testing::Contains("13.00"));
    EXPECT_THAT(gifts("SRC"), ElementsAre("TX-CSH-01"));
}

TEST_F(PriceCopies, TheTiersOfOneCurrencyAreCopiedToTheChosenTerm)
{
    auto list = openOn("SRC", 1, TININVOICEDISCOUNT);
    auto dialog = list.press("Copy Invoice Discount").ok();
    EXPECT_EQ(dialog.focus(), "To TOP ID:");
    dialog.choose("To TOP ID:", "N14").type("Percentage Discount:", "100.01");
    EXPECT_EQ(message().text, "Discount cannot greater than 100");
    dialog.type("Percentage Discount:", "1").type(Where{"Discount Amount:"}.next(), "-50").ok();
    // The percentage tier gains 1 and keeps its 99. The amount of 30 less 50 stops at 0 instead of
    // going negative. The USD tier is not copied, as the list shows one currency at a time.
    EXPECT_THAT(tiers("SRC", "N14"), ElementsAre("6 99 0", "0 0 0"));

    // The routine's refusal looks like the dialog's own.
    given("delete from QWXRPeriod where CurrencyID = 'USD'");
    list.choose("Currency ID:", "USD").press("Copy Invoice Discount").choose("To TOP ID:", "N14");
    list.top().type(Where{"Discount Amount:"}.next(), "50").ok();
    const auto told = message();
    EXPECT_EQ(told.text, "The discount amount cannot be converted, because USD has no exchange rate.");
    EXPECT_EQ(told.caption, "Error");
    EXPECT_EQ(told.icon, Icon::Stop);
    EXPECT_THAT(tiers("SRC", "N14"), ElementsAre("6 99 0", "0 0 0"));

    // There are no SGD tiers to copy, so the button is off.
    list.choose("Currency ID:", "SGD");
    EXPECT_FALSE(list.enabled("Copy Invoice Discount"));
}

} // namespace
} // namespace stkbas
