/*
 * Tests gift kits through their screens: the kit list, the qualifying items, the benefit lines,
 * the item lookup and the copying of discounts. Kits, items and benefits are tied together by
 * price list, version, term, gift ID and total, so many tests check that a change to one is
 * followed or respected by the others. The price master's MixItemBonus mode and the types of the
 * benefit lines decide which fields a form offers and which values it keeps. Tables are renamed or
 * made unwritable on purpose, to show that a failed read or write neither unlocks a field nor
 * loses data.
 */
#include "pricing/pricing_test.h"
#include "records/pricing.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The version KIT 1 has three kits for cash: A at 150.5 with a plate and a mug, A at 150 with a bowl, and C at 10
/// with a wok. None has a benefit line.
struct GiftKits : PricingTest {
    GiftKits()
    {
        // The price list rows serve the item lookup: three items are priced for COD and KW-BRD-01
        // for N30. The plate, the mug and the bowl are in kits without being on the price list.
        given(R"(
            insert into INPriceMaster (PriceID, VersionNo, MixItemBonus) values ('KIT', 1, 1), ('KIT', 2, 1);
            insert into INPriceList (PriceID, VersionNo, TOP_ID, ItemID, UnitID, CurrencyID)
            select 'KIT', 1, term, item, 'PCS', 'IDR'
            from (values ('COD', 'KW-WOK-01'), ('COD', 'KW-POT-01'), ('COD', 'TX-CSH-01'), ('N30', 'KW-BRD-01'))
                l (term, item);
            insert into INGiftKit (PriceID, VersionNo, TOPID, GiftID, Total, UnitID) values
                ('KIT', 1, 'COD', 'A', 150.5, 'DOZ'), ('KIT', 1, 'COD', 'A', 150, 'DOZ'),
                ('KIT', 1, 'COD', 'C', 10, 'DOZ');
            insert into INGiftKitItem (PriceID, VersionNo, TOPID, GiftID, Total, No, ItemID, Disc1, Disc5) values
                ('KIT', 1, 'COD', 'A', 150.5, 1, 'KW-PLT-01', 10, 2.5), ('KIT', 1, 'COD', 'A', 150.5, 2, 'KW-MUG-01', 0, 0),
                ('KIT', 1, 'COD', 'A', 150, 1, 'KW-BWL-01', 0, 0), ('KIT', 1, 'COD', 'C', 10, 1, 'KW-WOK-01', 0, 0))");
    }

    Screen kits() { return openOn("KIT", 1, TINGKIT); }
    // Selects by total, because two kits share gift ID A. The change form is left open for the
    // caller.
    Screen changeKit() { return kits().list().select("150.50").change(); }
    Screen benefits()
    {
        return open([] { TINGKITDETAIL("KIT", 1, "COD", "A", 150.5_dec); });
    }
    Screen items()
    {
        return open([] { TINGKITITEM("KIT", 1, "COD", "A", 150.5_dec); });
    }

    // Sets the mode on both versions of KIT, since the update names no version.
    void givenMode(int mode)
    {
        given(fmt::format("update INPriceMaster set MixItemBonus = {} where PriceID = 'KIT'", mode));
    }
    void givenBenefit(int type)
    {
        given(fmt::format("insert into INGiftKitDtl (PriceID, VersionNo, TOPID, GiftID, Total, No, Type) "
                          "values ('KIT', 1, 'COD', 'A', 150.5, 9, {})",
                          type));
    }
    // Statements that name the table fail until regain() puts it back. The substitute name is
    // fixed, so one table must be regained before another is lost.
    void lose(const std::string& table) { given("alter table " + table + " rename to Gone"); }
    void regain(const std::string& table) { given("alter table Gone rename to " + table); }

    // Empty texts leave gaps in a row: "150.5 2  0  0 0" is total 150.5 and type 2 with no item,
    // quantity 0, no unit, Multiple 0 and discount 0.
    static Texts storedBenefits()
    {
        return stored("select Total, Type, ItemID, Qty, UnitID, Multiple, DiscUnit from INGiftKitDtl "
                      "where PriceID = 'KIT' order by No");
    }
    /// Of the plate, the mug, the bowl and the wok.
    static Texts storedDiscounts()
    {
        return stored("select Disc1, Disc5 from INGiftKitItem where PriceID = 'KIT' order by Total desc, No");
    }
};

TEST_F(GiftKits, AKitIsBuiltFromThePriceMasterList)
{
    auto versions = open(TINPRICEMASTER);
    versions.list().select("LEBARAN");
    auto list = versions.press("Mix Item Bonus");
    EXPECT_THAT(list.list().column("Gift ID"), ElementsAre("BATIK", "TABLEWARE", "TABLEWARE"));
    // Item and Detail are off under this term until a kit has been inserted for it.
    list.choose("TOP ID:", "Net 30 days");
    EXPECT_FALSE(list.enabled("Item"));
    EXPECT_FALSE(list.enabled("Detail"));

    auto form = list.insert().type("Gift ID:", "NEW").type("Total:", "12.5");
    // The first OK is refused for lack of a unit. The form stays open with the focus on the
    // missing field, and the second OK saves.
    form.ok();
    EXPECT_EQ(form.focus(), "Unit ID:");
    form.choose("Unit ID:", "PCS").ok();

    auto qualifying = list.press("Item");
    EXPECT_EQ(qualifying.text("Total:"), "12.5000");
    qualifying.insert().type("Item ID:", "KW-PLT-01").ok();
    qualifying.close();
    auto lines = list.press("Detail");
    lines.insert().type("Item ID:", "KW-MUG-01").choose("Unit ID:", "Dozen").type("Qty:", "2").check("Multiple").ok();
    EXPECT_THAT(lines.list().rows(),
                ElementsAre(Texts{"0", "*", "*", "KW-MUG-01", "Coffee Mug 300 ml", "2.0000", "DOZ", "0.00"}));
    // The join uses all five key columns, so a row comes back only if the item and the benefit
    // line were both stored under the same complete key, taken from the list and the new kit.
    EXPECT_THAT(stored("select PriceID, VersionNo, TOPID, Total, i.ItemID, d.ItemID from INGiftKitItem i join "
                       "INGiftKitDtl d using (PriceID, VersionNo, TOPID, GiftID, Total) where GiftID = 'NEW'"),
                ElementsAre("LEBARAN 1 N30 12.5 KW-PLT-01 KW-MUG-01"));
    // Inserts leave no audit line, unlike changes and deletes.
    EXPECT_THAT(auditLines(), IsEmpty());
}

TEST_F(GiftKits, TheListKeepsItsVersionWhenTheItemLookupShowsOtherPrices)
{
    auto list = kits();
    auto lines = list.press("Detail");
    auto form = lines.insert();
    // The lookup can move to other price lists. Afterwards the kit list, and a kit inserted from
    // it, must still belong to KIT.
    lookAtPricesInItemLookup(form);
    form.cancel();
    lines.close();
    EXPECT_EQ(list.text("Price ID:"), "KIT");
    EXPECT_EQ(list.insert().text("Price ID:"), "KIT");
}

TEST_F(GiftKits, LinesAndItemsFollowTheirKit)
{
    givenBenefit(2);
    // Total > 150 leaves out the bowl of kit A at 150. The plate, the mug and the benefit line
    // remain, and union all keeps equal rows, so a complete move gives "B 200" three times.
    const auto followers = [] {
        return stored("select GiftID, Total from INGiftKitItem where PriceID = 'KIT' and Total > 150 union all "
                      "select GiftID, Total from INGiftKitDtl where PriceID = 'KIT'");
    };
    auto list = changeKit().type("Gift ID:", "B").type("Total:", "200").ok();
    EXPECT_EQ(followers(), Texts(3, "B 200"));
    list.list().select("B").remove();
    EXPECT_THAT(followers(), IsEmpty());
    // The audit of the change names the new key, B at 200, not the one the kit had before.
    const std::string kit =
        " Gift Kit With PriceID : KIT, UnitID : DOZ, Total : 200, TOPID : COD, GiftID : B, VersionNo : 1";
    EXPECT_THAT(auditLines(), ElementsAre("User Change" + kit, "User Delete" + kit));
}

TEST_F(GiftKits, OnlyAChangeOrDeleteThatIsMadeIsAudited)
{
    givenBenefit(2);
    // The three screens are opened before the first pass. Items and benefit lines come before the
    // kit, because deleting the kit takes its followers with it and would leave nothing to delete
    // in the other lists.
    for (auto [list, table] :
         {std::pair{items(), "INGiftKitItem"}, {benefits(), "INGiftKitDtl"}, {kits(), "INGiftKit"}}) {
        const Texts before = auditLines();
        // Neither a delete answered with No nor one the database rejects may add an audit line.
        // The trigger is dropped afterwards, so that the same row can be changed and deleted
        // successfully.
        list.list().key("Delete");
        message(Answer::No);
        breakWrites(table);
        list.list().remove();
        EXPECT_THAT(message().text, HasSubstr("The disk is full."));
        EXPECT_EQ(auditLines(), before);
        given(std::string{"drop trigger broken on "} + table);
        list.change().ok();
        list.list().remove();
    }
    const std::string kit = " With PriceID : KIT, Total : 150.5, TOPID : COD, GiftID : A, VersionNo : 1, No : ";
    EXPECT_THAT(auditLines(),
                ElementsAre("User Change Gift Kit Item" + kit + "1", "User Delete Gift Kit Item" + kit + "1",
                            "User Change Gift Kit Detail" + kit + "9", "User Delete Gift Kit Detail" + kit + "9",
                            HasSubstr("Change Gift Kit With"), HasSubstr("Delete Gift Kit With")));
}

TEST_F(GiftKits, TheUnitIsLockedByAnItemOrALineOrAFailedCheck)
{
    EXPECT_FALSE(changeKit().enabled("Unit ID:"));
    // With its items gone and no benefit line yet, nothing depends on the kit's unit any more.
    given("delete from INGiftKitItem where Total = 150.5");
    EXPECT_TRUE(changeKit().enabled("Unit ID:"));

    auto list = kits();
    // If the benefit lines cannot be read, the form cannot tell whether the unit is in use, so it
    // stays locked although this kit has no line.
    lose("INGiftKitDtl");
    list.list().select("150.50").change();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_FALSE(list.top().enabled("Unit ID:"));
    regain("INGiftKitDtl");

    givenBenefit(2);
    EXPECT_FALSE(changeKit().enabled("Unit ID:"));
}

TEST_F(GiftKits, ARenameMayNotPutAnItemUnderTwoGiftIds)
{
    // The plate is now under A and C for KIT 1 COD, so moving A to B is refused. Moving it to C is
    // accepted, since the plate then has one gift ID there. The plate under N30 and the bowl in
    // version 2 do not count, because term and version bound the check.
    given(R"(
        insert into INGiftKit (PriceID, VersionNo, TOPID, GiftID, Total) values
            ('KIT', 2, 'COD', 'A', 150.5), ('KIT', 1, 'N30', 'D', 1);
        insert into INGiftKitItem (PriceID, VersionNo, TOPID, GiftID, Total, No, ItemID) values
            ('KIT', 1, 'COD', 'C', 10, 2, 'KW-PLT-01'), ('KIT', 1, 'N30', 'D', 1, 1, 'KW-PLT-01'),
            ('KIT', 2, 'COD', 'A', 150.5, 1, 'KW-BWL-01'))");
    auto form = changeKit().type("Gift ID:", "B");
    EXPECT_EQ(message().text, "This Gift ID have same item.");
    EXPECT_EQ(form.text("Gift ID:"), "A");
    EXPECT_EQ(form.focus(), "Gift ID:");

    // A check that cannot be run refuses the rename as well: even C, which is accepted below, is
    // put back to A.
    lose("INGiftKitItem");
    form.type("Gift ID:", "C");
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(form.text("Gift ID:"), "A");
    regain("INGiftKitItem");

    form.type("Gift ID:", "C").ok();
    EXPECT_TRUE(INGK1->fetch("KIT", 1, "C", "COD", 150.5_dec));
}

TEST_F(GiftKits, MinimumsBelongToTheOverrideMode)
{
    const auto minimums = [] {
        return stored("select GiftOption, MinItem, MinValue from INGiftKit where Total = 150.5").at(0);
    };
    givenMode(3);
    auto form = changeKit();
    EXPECT_FALSE(form.enabled("Min Order Value:"));
    // Leaving "Use Qty and Value" clears the order value at once; otherwise the 900 would stay
    // behind in a field that no longer applies.
    form.choose("Option:", "Use Qty and Value").type("Min Order Value:", "900").choose("Option:", "Use Qty");
    EXPECT_EQ(form.text("Min Order Value:"), "0.00");
    form.choose("Option:", "Use Qty and Value").type("Min Item:", "2").type("Min Order Value:", "500").ok();
    EXPECT_EQ(minimums(), "1 2 500");

    // Outside mode 3 the minimums are not just disabled: a plain OK stores the option and both
    // minimums as 0, overwriting "1 2 500".
    givenMode(2);
    form = changeKit();
    for (const char* prompt : {"Option:", "Min Item:", "Min Order Value:"})
        EXPECT_FALSE(form.enabled(prompt)) << prompt;
    form.ok();
    EXPECT_EQ(minimums(), "0 0 0");
}

TEST_F(GiftKits, TheModeDecidesTheBenefitTypes)
{
    const Texts plain{"Discount Amount", "Discount Percentage", "Item Bonus"};
    // The position in the array is the mode: 0 and 1 offer the plain types, 2 the item bonus
    // alone, and 3 the two overrides and the bonus.
    const Texts offered[] = {
        plain, plain, {"Item Bonus"}, {"Override Line Discount 5", "Override Line Discount 5 / Item", "Item Bonus"}};
    for (int mode = 0; const Texts& types : offered) {
        givenMode(mode++);
        EXPECT_EQ(benefits().insert().choices("Type:"), types);
    }
}

TEST_F(GiftKits, AKitGivesOnlyOneDiscount)
{
    auto list = benefits();
    auto form = list.insert();
    EXPECT_EQ(form.text("Type:"), "Item Bonus");
    form.choose("Type:", "Discount Amount").ok();
    EXPECT_EQ(form.focus(), "Disc / Unit:");
    EXPECT_FALSE(form.enabled("Item ID:"));
    EXPECT_FALSE(form.visible("Use Substitute"));
    form.type("Disc / Unit:", "0.01").ok();
    EXPECT_EQ(list.list().selected("Description"), "Discount Amount");
    EXPECT_EQ(list.list().selected("T"), "");

    // The line that holds the kit's discount may still change its type. A further line may not, as
    // it could become a second discount, so its type is locked on Item Bonus.
    EXPECT_TRUE(list.change().enabled("Type:"));
    list.top().cancel();
    EXPECT_FALSE(list.insert().enabled("Type:"));
    list.top().cancel();

    // The lines are deleted first, so that no existing discount locks the type. What locks it now
    // is the failed read.
    given("delete from INGiftKitDtl");
    lose("INGiftKitDtl");
    list.insert();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_FALSE(list.top().enabled("Type:"));
}

TEST_F(GiftKits, ABonusNeedsItemUnitAndQuantityAndLosesThemWithItsType)
{
    auto list = benefits();
    auto form = list.insert();
    EXPECT_EQ(form.ok().focus(), "Item ID:");
    form.type("Item ID:", "KW-MUG-01").choose("Unit ID:", "Dozen");
    // Picking another item drops the unit chosen for the mug, which the plate need not have. That
    // is why the next OK stops at Unit ID and not at Qty.
    form.lookUp("Item ID:").list().pick("KW-PLT-01");
    EXPECT_EQ(form.text(Where{"Item ID:"}.next(3)), "Dinner Plate 27 cm");
    EXPECT_EQ(form.ok().focus(), "Unit ID:");
    EXPECT_EQ(form.choices("Unit ID:").size(), 3);
    EXPECT_EQ(form.choose("Unit ID:", "Dozen").ok().focus(), "Qty:");
    form.type("Qty:", "3").check("Multiple").ok();
    EXPECT_THAT(storedBenefits(), ElementsAre("150.5 1 KW-PLT-01 3 DOZ 1 0"));

    form = list.change();
    EXPECT_EQ(form.text("Unit ID:"), "Dozen");
    // Switching the type clears whatever belonged to the previous one: first the item, unit,
    // quantity and Multiple, then the 7 typed as an amount. The percentage line is saved with a
    // figure of 0.
    form.choose("Type:", "Discount Amount").type("Disc / Unit:", "7").choose("Type:", "Discount Percentage").ok();
    EXPECT_THAT(storedBenefits(), ElementsAre("150.5 2  0  0 0"));
}

TEST_F(GiftKits, AnOverrideIsAPercentage)
{
    givenMode(3);
    auto form = benefits().insert().choose("Type:", "Override Line Discount 5");
    // The range is 0 to 100. A figure outside it falls back to 0.00 and keeps the focus; 100
    // itself is accepted below.
    for (const char* figure : {"100.5", "-1"}) {
        form.type("Disc / Unit:", figure);
        EXPECT_EQ(form.text("Disc / Unit:"), "0.00");
        EXPECT_EQ(form.focus(), "Disc / Unit:");
    }
    form.type("Disc / Unit:", "100").ok();
    EXPECT_THAT(storedBenefits(), ElementsAre("150.5 3  0  0 100"));
}

TEST_F(GiftKits, AQualifyingItemMustHaveTheKitsUnitAndOneGiftId)
{
    auto list = items();
    auto form = list.insert().type("No:", "3");
    // The chair fails on the kit's unit DOZ, the plate is already in this kit, and the wok is
    // under gift ID C for the same term. After a refusal the field is emptied.
    for (const auto& [item, objection] : {std::pair{"FG-CHR-01", "different Unit ID than Gift Kit."},
                                          {"KW-PLT-01", "same Price No, Version No, TOP ID and Total."},
                                          {"KW-WOK-01", "different Gift ID."}}) {
        form.type("Item ID:", item);
        EXPECT_THAT(message().text, HasSubstr(objection));
        EXPECT_EQ(form.text("Item ID:"), "");
        EXPECT_EQ(form.focus(), "Item ID:");
    }

    // An unknown item opens the lookup on top of the form. A pick from there must pass the same
    // checks as typed text.
    form.type("Item ID:", "UNKNOWN").top().list().pick("KW-WOK-01");
    EXPECT_THAT(message().text, HasSubstr("different Gift ID."));

    form.type("Item ID:", "UNKNOWN");
    // The table is lost after the lookup has opened, so it is the check of the picked item that
    // fails. The item is then not taken, and OK asks for one.
    lose("INGiftKitItem");
    form.top().list().pick("KW-POT-01");
    EXPECT_EQ(message().caption, "File Error");
    regain("INGiftKitItem");
    EXPECT_EQ(form.ok().focus(), "Item ID:");
    EXPECT_EQ(form.text("Item ID:"), "");

    // The bowl is already in kit A at 150, but under the same gift ID and another total, so it may
    // be used here too.
    form.type("Item ID:", "KW-BWL-01").ok();
    // Going to the pot and back must not make the line's own stored bowl count as a duplicate.
    list.change().type("Item ID:", "KW-POT-01").type("Item ID:", "KW-BWL-01").ok();
    EXPECT_THAT(list.list().column("Item ID"), ElementsAre("KW-PLT-01", "KW-MUG-01", "KW-BWL-01"));
}

TEST_F(GiftKits, AnItemInAGroupNeedsAMinimumQuantity)
{
    auto form = items().change();
    EXPECT_FALSE(form.enabled("Min Qty:"));
    form.choose("Group No:", "3").ok();
    // The comparison is exact, including the blank at the end of the message.
    EXPECT_EQ(message().text, "Minimal qty cannot be null ");
    EXPECT_THAT(auditLines(), IsEmpty());
    EXPECT_EQ(form.type("Min Qty:", "2.5").ok().list().selected("Min Qty"), "2.50");
}

TEST_F(GiftKits, ItemDiscountsFollowTheBenefitLines)
{
    givenBenefit(2);
    auto list = items();
    EXPECT_EQ(list.list().selected("Disc 5"), "2.50");
    list.change().type("Discount Percentage:", "12").ok();
    EXPECT_EQ(storedDiscounts().front(), "12 2.5");

    // Type 4 leaves Disc5 open and disables the others. The 12 stored before is kept, giving "12
    // 4".
    given("update INGiftKitDtl set Type = 4");
    auto form = items().change();
    EXPECT_FALSE(form.enabled("Disc / Unit"));
    EXPECT_FALSE(form.enabled(INGK3->Disc4));
    form.type(INGK3->Disc5, "4").ok();
    EXPECT_EQ(storedDiscounts().front(), "12 4");

    // Under type 0 the discounts disappear from the list and the form, and a plain OK sets the
    // stored ones to 0.
    given("update INGiftKitDtl set Type = 0");
    list = items();
    EXPECT_THAT(list.list().headers(), Not(Contains("Disc 1")));
    EXPECT_FALSE(list.change().visible(INGK3->Disc5));
    list.top().ok();
    EXPECT_EQ(storedDiscounts().front(), "0 0");
}

TEST_F(GiftKits, DiscountsSurviveBenefitLinesThatCannotBeRead)
{
    givenBenefit(2);
    auto list = items();
    // Without the benefit lines the form cannot know whether the discounts apply. It must refuse
    // to save, because treating them as not applicable would store zeros over 10 and 2.5. Once the
    // table is back, the same open form saves with both intact.
    lose("INGiftKitDtl");
    list.change();
    EXPECT_EQ(message().caption, "File Error");
    auto form = list.top();
    form.ok();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_THAT(auditLines(), IsEmpty());
    regain("INGiftKitDtl");
    form.ok();
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(storedDiscounts().front(), "10 2.5");
}

TEST_F(GiftKits, DiscountsAreCopiedWithinTheKit)
{
    givenBenefit(2);
    given("insert into INGiftKitItem (PriceID, VersionNo, TOPID, GiftID, Total, No, ItemID) "
          "values ('KIT', 1, 'COD', 'A', 150.5, 3, 'KW-POT-01')");
    auto list = items();
    auto dialog = list.press("Copy Disc");
    EXPECT_EQ(dialog.ok().focus(), "To ItemID:");
    // The plate is the source, so it is cleared as its own target. The bowl is refused because it
    // belongs to the kit at 150, not to this one.
    dialog.type("To ItemID:", "KW-PLT-01").ok();
    EXPECT_EQ(dialog.text("To ItemID:"), "");
    dialog.type("To ItemID:", "KW-BWL-01").ok();
    EXPECT_THAT(message().text, HasSubstr("no qualifying item \"KW-BWL-01\""));

    dialog = list.press("Copy Disc");
    dialog.lookUp("To ItemID:").list().pick("KW-POT-01");
    dialog.ok();
    EXPECT_THAT(list.list().column("Disc 1"), ElementsAre("10.00", "0.00", "10.00"));

    dialog = list.press("Copy Disc");
    dialog.check("All Item in same Price List, Version No, Gift ID, TOP ID, and Total");
    EXPECT_FALSE(dialog.visible("To ItemID:"));
    dialog.ok();
    // "All" ends at the kit's total: plate, mug and pot get 10 and 2.5, while the bowl, under the
    // same gift ID at 150, and the wok keep 0.
    EXPECT_THAT(storedDiscounts(), ElementsAre("10 2.5", "10 2.5", "10 2.5", "0 0", "0 0"));
}

TEST_F(GiftKits, NothingIsCopiedFromAnEmptyList)
{
    given("delete from INGiftKitItem where Total = 150.5");
    auto dialog = items().press("Copy Disc");
    EXPECT_EQ(dialog.text("Gift ID:"), "A");
    dialog.type("To ItemID:", "KW-POT-01").ok();
    EXPECT_THAT(message().text, HasSubstr("to copy the discounts of"));
}

TEST_F(GiftKits, TheLookupOffersUsableItemsOfThePriceList)
{
    const auto offered = [this] {
        return open([] { TINGITEM("KIT", 1, "COD"); }, RequestSelect).list().column("Item ID");
    };
    // KW-BRD-01 is missing because it is priced for N30, not COD.
    EXPECT_THAT(offered(), ElementsAre("KW-POT-01", "KW-WOK-01", "TX-CSH-01"));
    given("update INItem set Blocked = 1 where ItemID = 'KW-POT-01'");
    // GLO is shared state and stays set for the calls that follow. Narrowing it here drops
    // TX-CSH-01, while the pot is gone because it is blocked.
    GLO->Range2 = 210;
    EXPECT_THAT(offered(), ElementsAre("KW-WOK-01"));
    configure("KTV_Item_UserLimited", 1);
    EXPECT_THAT(offered(), ElementsAre("KW-WOK-01"));
    // With the user limit switched on, the allowed items depend on these rows, so removing them
    // empties the lookup.
    given("delete from INGLGroupDtl where ID = 'MERCH'");
    EXPECT_THAT(offered(), IsEmpty());
}

TEST_F(GiftKits, CopyingAndTheLookupHaveTheirOwnRights)
{
    grant("CLERK", "TINGKitItem", 0b00011);
    grant("CLERK", "TINItem", 0);
    signOn("CLERK");
    auto list = items();
    EXPECT_FALSE(list.visible("Copy Disc"));
    EXPECT_FALSE(list.enabled("Change"));
    auto form = list.insert();
    // Without rights to the item list the lookup answers with a message, and the focus returns to
    // the field.
    form.lookUp("Item ID:");
    message();
    EXPECT_EQ(form.focus(), "Item ID:");
}

} // namespace
} // namespace stkbas
