/*
 * Drives the item form through entry, locking, dependent choices, stored defaults and automatic
 * numbering. editUnused makes a fresh item NEW by copying a demo item, edit opens an existing one,
 * and fill enters what a new one needs. A test then changes entries and looks at the focus, the
 * text left in an entry, the message shown or the stored record. Rejected input is mostly judged
 * by two things together: what the user is told and what the entry falls back to. Scripts that
 * alter tables, rights or settings run before or after the form opens according to which moment is
 * being tested.
 */
#include "platform/classes/errors.h"
#include "platform/classes/ini.h"
#include "platform/tables/globals.h"
#include "platform/tables/settings.h"
#include "records/items.h"
#include "stkbas/items.h"
#include "support/driver.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace stkbas {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct ItemForms : WindowTest {
    /// A complete item without any stock, and with some columns set otherwise.
    Screen editUnused(const std::string& changes = "Old_ID = ''")
    {
        // Deleting first allows several calls in one test. The copy goes through a temporary table
        // so that the ID can be changed before the insert, without naming the columns; dropping it
        // lets the next call create it again. The changes are put into the SET list as they stand,
        // and the default is there to keep that list from being empty.
        otherUser().runScript("delete from INItem where ItemID = 'NEW';"
                              "create temp table copy as select * from INItem where ItemID = 'OF-CHR-01';"
                              "update copy set ItemID = 'NEW'; insert into INItem select * from copy; drop table copy;"
                              "update INItem set " +
                              changes + " where ItemID = 'NEW'");
        return edit("NEW");
    }

    Screen edit(const char* item, Request request = RequestChange)
    {
        // The lambda copies the pointer and not the text, so callers pass literals.
        return open(
            [item] {
                INI26->ItemID = item;
                FTINITEM();
            },
            request);
    }

    /// Everything that OK asks for but the ID.
    static Screen fill(Screen form)
    {
        // The unit set comes before the units, because a new set leaves the inventory unit to be
        // entered again. The form is returned so that a caller can go on typing in the same chain.
        form.type("Group", "210").type("Category", "3").type("Brand", "2").type("Model", "9").type("Class ID:", "C");
        form.type("GL Group:", "MERCH").choose("Tax Group:", "Goods with VAT").type("Unit Set ID:", "PACK");
        form.choose("Inventory Unit:", "PCS").choose("Storage Unit:", "CTN");
        form.choose(INI26->Purchase_Ccy, "IDR").choose(INI26->Sales_Ccy, "IDR");
        return form.choose(INI26->Purchase_Unit, "CTN").choose(INI26->Sales_Unit, "PCS");
    }

    void numberAutomatically(const std::string& format = "LastNumber = 0")
    {
        // The format is appended to the SET list as SQL, so it may hold several assignments
        // separated by commas. Passing one replaces the default, and LastNumber is then left as it
        // was.
        otherUser().runScript("update QWSetupAutomaticID set Autonumber = 1, " + format);
    }
};

TEST_F(ItemForms, AnItemIsEnteredByKeyboardThroughItsLookupsAndListed)
{
    auto list = open(TINITEM);
    auto form = list.key("Insert").top();
    // OK goes to the next thing that is missing, on whichever tab it is.
    form.typeText("KW-CUP-01").key("Tab, Tab, Tab, Tab, Tab").typeText("Espresso Cup").key("Return");
    for (const char* code : {"Group", "Category", "Brand", "Model", "Class ID:", "GL Group:"}) {
        ASSERT_EQ(form.focus(), code);
        // Tab and Space press the lookup button next to the code, and Alt+S takes the selected
        // row. Shift+Tab returns to the code and Return presses OK, which moves on to the next
        // missing entry, so each round begins where the list of codes expects it. The assertions
        // stop the test at once, since later keys would land in the wrong control.
        auto selector = form.key("Tab, Space").top();
        if (code == std::string_view{"GL Group:"})
            selector.typeText("MERCH").key("Tab");
        selector.key("Alt+S");
        ASSERT_FALSE(selector.isOpen()) << code;
        form.key("Shift+Tab, Return");
    }
    ASSERT_EQ(form.focus(), "Tax Group:");
    // Down takes the first choice of a closed drop list and Return asks OK for the next gap.
    form.key("Down, Return");
    ASSERT_EQ(form.focus(), "Inventory Unit:");
    // The unit set's lookup button lies just before the inventory unit, hence the step back. The
    // set has to be chosen first for the drop list to offer units.
    form.key("Shift+Tab, Space").top().key("Alt+S");
    form.key("Tab, Down, Return");
    // Five drop lists are left: the storage unit and the currency and unit of both purchase and
    // sales. After the last one OK finds nothing missing and the form closes.
    for (int drop = 0; drop < 5; ++drop)
        form.key("Down, Return");

    ASSERT_FALSE(form.isOpen()) << form.focus();
    EXPECT_EQ(list.list().selected("Description"), "Espresso Cup");
    ASSERT_TRUE(INI26->fetch("KW-CUP-01"));
    EXPECT_EQ(INI26->GL_GroupID, "MERCH");
    // From here on the values were not typed: the form filled them in. ChangedBy stays empty on
    // entry and is set by the first change below.
    EXPECT_EQ(INI26->PRODUCTION_UNIT, "PCS");
    EXPECT_EQ(INI26->ValueMtd, "AVG");
    EXPECT_EQ(INI26->SUPPLY_, 2);
    EXPECT_EQ(INI26->RegisterBy, "ADMIN");
    EXPECT_EQ(INI26->ChangedBy, "");

    list.change().type("Priority Supplier ID:", "S004").ok();
    INI26->fetch("KW-CUP-01");
    EXPECT_EQ(INI26->ChangedBy, "ADMIN");
    list.list().remove();
    EXPECT_FALSE(INI26->fetch("KW-CUP-01"));
}

TEST_F(ItemForms, AnyBalanceFigureOrAFailedTestLocksWhatStockIsCountedBy)
{
    // Counts the disabled ones among eight controls, so 0 means all open and 8 all locked;
    // anything between would show that they do not lock together. It cancels the form so that the
    // item can be opened again.
    const auto locks = [](Screen form) {
        int locked = 0;
        for (const Where& control :
             {Where{"Item Type:"}, Where{"Lot:"}, Where{"Valuation Method:"}, Where{"GL Group:"},
              Where{"GL Group:"}.next(), Where{"Unit Set ID:"}, Where{"Unit Set ID:"}.next(), Where{"Inventory Unit:"}})
            locked += form.enabled(control) ? 0 : 1;
        form.cancel();
        return locked;
    };
    EXPECT_EQ(locks(editUnused()), 0);
    // A balance row whose figures are all zero does not lock. One figure other than zero does,
    // even a value that is not a quantity.
    otherUser().runScript("insert into INItemBalance (ItemID, LocationID, PeriodID) values ('NEW', 'NJ-MAIN', 1)");
    EXPECT_EQ(locks(edit("NEW")), 0);
    otherUser().runScript("update INItemBalance set OutValue2 = 1 where ItemID = 'NEW'");
    EXPECT_EQ(locks(edit("NEW")), 8);

    otherUser().runScript("revoke select on INItemBalance from tolvo_user");
    // When the question about balances fails, the form must assume that there is stock. The
    // message is read first, and the form is then taken as the newest window.
    edit("SV-REP-01");
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(locks(newest()), 8);
}

TEST_F(ItemForms, TheChoicesAndThePlanningTabFollowTheTypeAndTheValuation)
{
    auto form = editUnused();
    EXPECT_EQ(form.choices("Valuation Method:"), (Texts{"AVG", "FIFO", "LIFO"}));
    EXPECT_THAT(form.tabs(), Not(Contains("Planning")));
    // Both settings are made to be overruled: the types chosen below do not allow them, and the
    // stored item must have neither at the end.
    form.choose("Lot:", "Serialized").check("Use Special Identification");

    form.choose("Item Type:", "Material");
    EXPECT_FALSE(form.visible("Use Special Identification"));
    EXPECT_EQ(form.choices("Supply:"), Texts{"Purchase"});
    EXPECT_EQ(form.choices("Plan Method:"), Texts{"Lot for Lot"});
    EXPECT_EQ(form.choose("Item Type:", "Tools").choices("Lot:"), (Texts{"Lot", "Serialized"}));

    form.choose("Item Type:", "Manufactured").choose("Valuation Method:", "STD");
    // Manufactured at standard cost leaves "Lot" as the single lot kind, so the earlier
    // "Serialized" is stored as Lot_ 1. The hidden identification box is stored as 0 and not as it
    // was last ticked.
    EXPECT_EQ(form.choices("Lot:"), Texts{"Lot"});
    EXPECT_THAT(form.tabs(), Contains("Planning"));
    form.type(INI26->STD_COST, "700000").type("Base Component 1:", "2").ok();
    INI26->fetch("NEW");
    EXPECT_EQ(INI26->Lot_, 1);
    EXPECT_EQ(INI26->SUPPLY_, 1);
    EXPECT_EQ(INI26->BaseComp1, 2);
    EXPECT_EQ(INI26->USESPECIALIDENTITEM_, 0);

    // Without the module the stored type is no longer among the choices. The entry shows empty and
    // OK stops there, so the item cannot be saved without choosing a type.
    configure("PP_UseMFModule", 0);
    form = editUnused("ItemType = 4");
    EXPECT_EQ(form.text("Item Type:"), "");
    EXPECT_EQ(form.ok().focus(), "Item Type:");
}

TEST_F(ItemForms, AnItemThatIsNoLongerManufacturedNeedsAnotherValuationThanStandardCost)
{
    auto form = editUnused("ItemType = 2, ValueMtd = 'STD', Lot_ = 1");
    // Standard cost is no choice for a normal item, so OK keeps the form open at the valuation
    // until another method is chosen.
    form.choose("Item Type:", "Normal").ok();
    ASSERT_TRUE(form.isOpen());
    EXPECT_EQ(form.focus(), "Valuation Method:");
    form.choose("Valuation Method:", "FIFO").ok();
    EXPECT_EQ(response(), ResponseCompleted);

    // Switching manufacturing off does not bar changes to the items that were made at standard cost.
    configure("PP_UseMFModule", 0);
    EXPECT_FALSE(editUnused("ItemType = 2, ValueMtd = 'STD', Lot_ = 1").ok().isOpen());
}

TEST_F(ItemForms, TheSetUpNamesAndHidesTheClassifiers)
{
    // The renamed prompt holds an ampersand, which must be shown as it is. The brand is emptied in
    // the set-up and in the item alike: a classifier that is hidden must not be asked for by OK.
    otherUser().runScript("update INTableNames set Group0 = 'R&D', Brand = '';"
                          "update QWSetup set ItemMotif = '', UseItemSize_ = 0");
    auto form = editUnused("ItemBrandID = null");
    EXPECT_EQ(form.text(Where{"R&D"}.next(2)), "Rattan and Office");
    EXPECT_FALSE(form.visible(INI26->ItemBrandID) || form.visible(INI26->MOTIF) || form.visible("Base Component 2:"));
    // With the size table switched off the entry takes free text, which would otherwise be an
    // unknown code.
    form.type("Size", "Extra wide").ok();
    INI26->fetch("NEW");
    EXPECT_EQ(INI26->SIZE_, "Extra wide");
}

TEST_F(ItemForms, ACodeThatIsUnknownOrOutsideTheEntitysRangeIsClearedSilently)
{
    // The first row limits groups from above at 120, the second limits colours from below at 03.
    // Both limits are inclusive: 120 and 03 stay, while 210 and 02 are cleared although they are
    // entered validly elsewhere in these tests.
    otherUser().run(sql("insert into QWConfig values ('ItmGrpT', 'E', {}, '120'), ('ItmExt2F', 'E', {}, '03')",
                        GLO->CurrentEntityID, GLO->CurrentEntityID));
    auto form = editUnused();
    const struct {
        const char *prompt, *typed, *left;
    } cases[] = {{"Group", "120", "120"}, {"Group", "210", "0"}, {"Category", "77", "0"}, {"Colour", "03", "03"},
                 {"Colour", "02", ""},    {"Size", "09", ""},    {"Class ID:", "Z", ""},  {"GL Group:", "NONE", ""}};
    // Numeric codes are cleared to 0 and text codes to an empty entry. The same form serves all
    // cases, so each one starts from what the one before has left.
    for (const auto& [prompt, typed, left] : cases)
        EXPECT_EQ(form.type(prompt, typed).text(prompt), left) << prompt << typed;
    // The description two controls after the prompt has to vanish with the code, and the lookup
    // offers just the groups within the range.
    EXPECT_EQ(form.text(Where{"Group"}.next(2)), "");
    EXPECT_EQ(form.lookUp("Group").list().rows().size(), 2U);
}

TEST_F(ItemForms, TheGlGroupMustSuitTheTypeAndTheLogin)
{
    // Makes seven groups, T0 to T6, each with its digit in X, so that the cases can name a kind of
    // group by its ID.
    otherUser().runScript("insert into INGLGroup (ID, X) select 'T' || x, x from generate_series(0, 6) x");
    auto form = editUnused();
    const struct {
        const char *type, *group, *caption;
    } cases[] = {{"Normal", "T0", nullptr},
                 {"Service/Cost", "T0", "Warning: Normal GL Grouping"},
                 {"Normal", "T1", "Warning: A/P Advance GL Grouping"},
                 {"Tools", "T6", "Warning: Expense GL Grouping"},
                 {"Material", "T3", "Warning: Fixed Asset GL Grouping"},
                 {"Tools", "T3", nullptr},
                 {"Service/Cost", "T5", nullptr}};
    for (const auto& [type, group, caption] : cases) {
        // The type is chosen before the group, as the group is judged by the type then in force.
        // T3 is refused for Material and accepted for Tools. A refused group is cleared, so the
        // next case does not inherit it.
        form.choose("Item Type:", type).type("GL Group:", group);
        if (caption) {
            EXPECT_EQ(message().caption, caption);
        }
        EXPECT_EQ(form.text("GL Group:"), caption ? "" : group);
    }
    // T5 is still entered from the last case, where it suited the type. Changing the type
    // afterwards gets past the entry's own check, so OK has to test the pair again.
    form.choose("Item Type:", "Normal").ok();
    EXPECT_EQ(message().text, "Item type must be service/cost");
    EXPECT_EQ(form.focus(), "Item Type:");

    // With the limit switched on, T0 is cleared even though it passed for the same type in the
    // first case; MERCH is still accepted.
    configure("KTV_Item_UserLimited", 1);
    EXPECT_EQ(form.type("GL Group:", "T0").text("GL Group:"), "");
    EXPECT_EQ(form.type("GL Group:", "MERCH").text("GL Group:"), "MERCH");
}

TEST_F(ItemForms, LotsUnitsAndTheUnitSetGuardEachOther)
{
    auto form = editUnused("UnitSetID = 'PACK'");
    // The item has a unit set, so Serialized is refused and the lot kind goes back to what it was.
    form.choose("Lot:", "Serialized");
    EXPECT_THAT(message().text, HasSubstr("Serialized lot type cannot use Unit Set"));
    EXPECT_EQ(form.text("Lot:"), "Normal");

    // The secondary unit now equals the inventory unit while prices are calculated by it, which
    // rules out lots. With KG the lot kind is accepted, and then it is PCS that is refused, taking
    // the price box with it: whichever entry comes last gives way.
    form.type("Secondary Unit:", "PCS").check("Calculate Price Using Secondary Unit").choose("Lot:", "Lot");
    EXPECT_THAT(message().text, HasSubstr("secondary unit is the same"));
    EXPECT_EQ(form.text("Lot:"), "Normal");
    form.type("Secondary Unit:", "KG").choose("Lot:", "Lot").type("Secondary Unit:", "PCS");
    EXPECT_EQ(message().icon, Icon::Stop);
    EXPECT_EQ(form.text("Secondary Unit:"), "");
    EXPECT_FALSE(form.checked("Calculate Price Using Secondary Unit"));

    EXPECT_EQ(form.check("Volume as quantity").text("Volume Unit:"), "Piece");
    // PCS does not belong to the new set, so OK asks for the inventory unit again.
    EXPECT_EQ(form.type("Unit Set ID:", "MASS").ok().focus(), "Inventory Unit:");
    form.cancel();

    // The conflict is already stored here, so no entry was changed to reveal it. OK reports it and
    // empties the unit set in the form, but saves nothing: the record still has PACK.
    form = editUnused("Lot_ = 2, UnitSetID = 'PACK'");
    form.ok();
    EXPECT_THAT(message().text, HasSubstr("Serialized lot type cannot use Unit Set"));
    EXPECT_EQ(form.text("Unit Set ID:"), "");
    INI26->fetch("NEW");
    EXPECT_EQ(INI26->UnitSetID, "PACK");
}

TEST_F(ItemForms, MovementsAndFailedQuestionsKeepTheLotKindAndTheValuation)
{
    // The replica role keeps ordinary triggers and foreign keys from firing in that session, so
    // the balances can be deleted. The form then opens unlocked, and the movement inserted
    // afterwards can be noticed only at the moment of choosing.
    otherUser().runScript(
        "set session_replication_role = replica; delete from INItemBalance where ItemID = 'FG-CHR-02'");
    auto form = edit("FG-CHR-02");
    otherUser().runScript("insert into INItemBalance (ItemID, LocationID, PeriodID, InQty) "
                          "values ('FG-CHR-02', 'KS-LOT', 3, 1)");
    form.choose("Valuation Method:", "AVG");
    EXPECT_THAT(message().text, HasSubstr("into other value method"));
    EXPECT_EQ(form.text("Valuation Method:"), "STD");

    // The type goes first, because a manufactured item at standard cost offers no lot kind but
    // "Lot".
    form.choose("Item Type:", "Normal").choose("Lot:", "Normal");
    EXPECT_THAT(message().text, HasSubstr("already exists in INTransLot"));
    EXPECT_EQ(form.text("Lot:"), "Lot");

    // A question that fails counts like one that found movements: the error is told and the former
    // value returns, for the lot kind and the valuation alike.
    otherUser().runScript("revoke select on INTransLot, INItemBalance from tolvo_user");
    form.choose("Lot:", "Normal");
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(form.text("Lot:"), "Lot");
    form.choose("Item Type:", "Manufactured").choose("Valuation Method:", "FIFO");
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(form.text("Valuation Method:"), "STD");
}

TEST_F(ItemForms, OkStopsOnWhatIsWrong)
{
    // Standard cost and lots are part of the prefix so that nothing but the planning quantity is
    // left to stop OK.
    const std::string planned = "ItemType = 2, ValueMtd = 'STD', Lot_ = 1, ";
    const struct {
        std::string changes;
        const char *focus, *text;
    } cases[] = {
        {"ItemModelID = null, ClassID = null", "Model", nullptr},
        {"Tax_GroupID = null, Storage_Unit = null", "Tax Group:", nullptr},
        {"Sales_Ccy = null, Purchase_Unit = null", "Sales Price:", nullptr},
        {"ItemType = 1, PLANMETHOD = 2, DEFLOCID = null", "Default Location ID:", nullptr},
        {planned + "PLANMETHOD = 2", "Fixed Order Qty:", "Fixed Order Quantity cannot be zero"},
        {planned + "PLANMETHOD = 3", "Maximum Qty:", "Maximum Quantity cannot be zero"},
        {planned + "PLANMETHOD = 4", "Qty Order Multiply:", "Quantity Order Multiply cannot be zero"},
        {"MATERIAL = '77'", "Material", nullptr},
    };
    for (const auto& [changes, focus, text] : cases) {
        auto form = editUnused(changes);
        form.ok();
        if (text) {
            EXPECT_EQ(message().text, text);
        }
        EXPECT_EQ(form.focus(), focus) << changes;
        form.cancel();
    }

    auto form = fill(open(FTINITEM, RequestInsert));
    // A quote and a blank are refused with captions that differ by a space, and the comparison is
    // exact. A refused ID is cleared, which is why OK ends at "Item ID:" below once the lot kind
    // has been put right.
    form.type("Item ID:", "A'B");
    EXPECT_EQ(message().caption, "Warning:Item ID");
    form.type("Item ID:", "A B");
    EXPECT_EQ(message().caption, "Warning: Item ID");
    form.choose("Item Type:", "Tools").ok();
    EXPECT_EQ(message().text, "Item type tools must be use lot or serialized");
    EXPECT_EQ(form.choose("Lot:", "Lot").ok().focus(), "Item ID:");
    // One above a hundred per cent.
    form.type("Sales Qty Tolerance:", "101");
    EXPECT_THAT(message().text, HasSubstr("not allowed"));
}

TEST_F(ItemForms, RightsHideThePricesAndDisableWholeTabs)
{
    grant("CLERK", "FTINItem", 0b1010101);
    signOn("CLERK");
    auto form = edit("OF-CHR-01");
    // Sales prices and the blocked mark are hidden, whereas entries on tabs without a right stay
    // visible and are disabled.
    EXPECT_FALSE(form.visible(INI26->Sales_Price) || form.visible("Blocked"));
    EXPECT_TRUE(form.enabled(INI26->Purchase_Price) && form.enabled("Description:"));
    EXPECT_FALSE(form.enabled("Group") || form.enabled("Weight:") || form.enabled("Remarks:"));
}

TEST_F(ItemForms, DefaultsLastUntilTheListCloses)
{
    // The same steps run for both stores: the shared IN.INI first, then the values preserved per
    // login. The "?" is the answer for an entry that does not exist, so the empty text expected
    // after closing means that the entry was blanked.
    for (const int perLogin : {0, 1}) {
        configure("KTV_UserLimited", perLogin);
        const auto stored = [&](const char* section, const char* entry) {
            return (perLogin ? GETPRESERVED("IN", entry, "?", section) : INICLASS{"IN.INI"}.fetch(section, entry, "?"))
                .text();
        };
        auto list = open(TINITEM);
        // The comma must survive storing, as must the decimals of the price. The barcode is typed
        // to show that it is not among the defaults, since it would be wrong on a second item.
        auto form = fill(list.insert()).type("Description:", "Plate, deep").choose("Item Type:", "Tools");
        form.type(INI26->Sales_Price, "1234.5").type("Barcode:", "899").press("Save as Default").cancel();
        EXPECT_EQ(stored("GROUPING", "GLgroup"), "MERCH");

        form = list.insert();
        EXPECT_EQ(form.text("Description:"), "Plate, deep");
        EXPECT_EQ(form.text(Where{"Group"}.next(2)), "Kitchenware");
        EXPECT_EQ(form.text("Storage Unit:"), "CTN");
        EXPECT_EQ(form.text(INI26->Sales_Price), "1,234.50");
        // No lot kind was chosen: the form took the first one that Tools allow.
        EXPECT_EQ(form.text("Lot:"), "Lot");
        EXPECT_EQ(form.text("Barcode:"), "");
        form.cancel();

        // Closing the list is what clears the defaults; cancelling a form leaves them. The form
        // opened afterwards, without the list, has only the built-in values.
        list.close();
        EXPECT_EQ(stored("GROUPING", "GLgroup"), "");
        form = open(FTINITEM, RequestInsert);
        EXPECT_EQ(form.text("Description:"), "");
        EXPECT_EQ(form.text("Valuation Method:"), "AVG");
        form.cancel();
    }
}

TEST_F(ItemForms, DefaultsThatCannotBeStoredGiveOneMessage)
{
    auto form = open(FTINITEM, RequestInsert);
    // A directory in the file's place makes every write fail, whatever the user's rights. Many
    // entries are saved at once, yet a single message may appear.
    std::filesystem::create_directories(INICLASS{"IN.INI"}.path());
    form.press("Save as Default");
    EXPECT_THAT(message().text, HasSubstr("could not be written"));
    EXPECT_FALSE(hasMessage());
}

std::string contentsOf(const std::filesystem::path& file)
{
    // Gives an empty text when the file cannot be opened, so the caller first asserts that the
    // text holds something.
    std::ifstream stream{file};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

TEST_F(ItemForms, DefaultsAreWrittenWholeOrNotAtAll)
{
    const std::filesystem::path file = INICLASS{"IN.INI"}.path();
    auto form = fill(open(FTINITEM, RequestInsert)).type("Description:", "a").type(INI26->Sales_Price, "1");
    form.press("Save as Default");
    const std::string before = contentsOf(file);
    ASSERT_THAT(before, HasSubstr("Description=a\n"));

    // Files may now grow by a few bytes only: the first change alone would fit, but not all of them together, and
    // the file must not be left cut short.
    form.type("Description:", "ab").type(INI26->Sales_Price, "1234567.5");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit kept = limit;
    // Only the soft limit is lowered, so it can be raised again without privileges. "ab" is one
    // byte longer than "a" and would fit into the two allowed, while the longer price would not.
    limit.rlim_cur = before.size() + 2;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the form can report.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    form.press("Save as Default");
    // Restored before the checks, so that nothing they write meets the limit.
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, signal);

    EXPECT_THAT(message().text, HasSubstr("could not be written"));
    EXPECT_EQ(contentsOf(file), before);
    int beside = 0;
    for (const auto& entry : std::filesystem::directory_iterator{file.parent_path()})
        beside += entry.path().filename().string().starts_with("IN.INI");
    // Exactly one name may start with IN.INI: a second would be a temporary file left behind by
    // the failed save.
    EXPECT_EQ(beside, 1);
}

TEST_F(ItemForms, OnlyANewItemThatPassesEveryCheckTakesAnAutomaticId)
{
    numberAutomatically("Component1 = 'Group', MaxLength1 = 4, Component2 = 'Motif', Component3 = 'Colour'");
    // Takes the first number beforehand. Group 210 is padded to four digits, the motif is empty
    // and adds no part, and the colour is 03, so the routine has to go on to 0210-03-00002.
    otherUser().runScript("insert into INItem (ItemID) values ('0210-03-00001')");
    for (const Request request : {RequestChange, RequestView})
        EXPECT_FALSE(edit("OF-CHR-01", request).enabled("Item ID:") || newest().press("OK").isOpen());

    auto form = open(FTINITEM, RequestInsert);
    EXPECT_EQ(form.focus(), "Description:");
    // The first OK stops at missing entries and must not use up a number; LastNumber would
    // otherwise be beyond 2.
    fill(form.ok()).type("Colour", "03").ok();
    EXPECT_TRUE(INI26->fetch("0210-03-00002"));
    EXPECT_EQ(db::scalar<int>("select LastNumber from QWSetupAutomaticID where masterID = 'INItem'"), 2);
}

TEST_F(ItemForms, WithoutAUsableAutomaticIdOnlyCancelIsLeft)
{
    // The routine's refusal shows as this step's own messages do, with the stop icon.
    const struct {
        const char* script;
        const char* caption;
        const char* text;
    } cases[] = {
        {"update QWSetupAutomaticID set masterID = 'Elsewhere'", "Warning", "no automatic ID format for \"INItem\""},
        {"update QWSetupAutomaticID set NumberLength = 31", "File Error", "cannot more than 30 digit"},
        {"alter function QWGetNewMasterID rename to Gone", "File Error", "does not exist"},
        {"create function QWGetNewMasterID(variadic text[]) returns text language sql as $$ select '' $$", "File Error",
         "No automatic item ID"}};
    // Thirty digits still pass, which makes 31 in the second case the first length refused. The
    // entries are saved as defaults, so that each later form is complete and its OK gets as far as
    // the numbering.
    numberAutomatically("NumberLength = 30");
    fill(open(FTINITEM, RequestInsert)).press("Save as Default").ok();
    EXPECT_EQ(response(), ResponseCompleted);
    for (const auto& [script, caption, text] : cases) {
        // After the form has opened, which is when it reads that the items are numbered.
        auto form = open(FTINITEM, RequestInsert);
        otherUser().runScript(script);
        form.ok();
        const auto told = message();
        EXPECT_THAT(told.text, HasSubstr(text));
        EXPECT_EQ(told.caption, caption);
        EXPECT_EQ(told.icon, Icon::Stop) << text;
        // Undoes the first case for the forms that follow; after the other cases it changes
        // nothing.
        otherUser().runScript("update QWSetupAutomaticID set masterID = 'INItem'");
        EXPECT_FALSE(form.enabled("OK"));
        EXPECT_EQ(form.focus(), "Cancel");
        form.cancel();
    }
}

TEST_F(ItemForms, ABaseComponentChooserOpensOnlyTheHierarchyThatItsArgumentNames)
{
    // Trailing blanks in the argument are ignored. "Groups" is not the name of a hierarchy, so the
    // second call must return without opening a window.
    EXPECT_EQ(open([] { CHOOSEBASECOMP2("Category  "); }).title(), "Category");
    bool returned = false;
    // The lambda sets a local variable by reference, so settle has to let it finish before the
    // check and before the test ends.
    start([&] {
        CHOOSEBASECOMP1("Groups");
        returned = true;
    });
    settle();
    EXPECT_TRUE(returned);
}

} // namespace
} // namespace stkbas
