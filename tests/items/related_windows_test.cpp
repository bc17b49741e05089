/*
 * Exercises the windows reached from an item or a trading partner: alternate IDs, substitutes,
 * external files, and the supplier and customer selectors. WindowsOfAnItem loads the item into the
 * global records before it starts a window, and the item fixtures build on it. The tests then type
 * into forms, provoke refusals and compare lists, records or files with what should have been
 * stored. Refused forms stay open, so many steps continue from the values left by the previous
 * attempt. Rights and rows are changed through otherUser() while a window may already be open.
 */
#include "platform/classes/ini.h"
#include "platform/tables/globals.h"
#include "records/items.h"
#include "records/orders.h"
#include "stkbas/items.h"
#include "support/driver.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace stkbas {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

struct WindowsOfAnItem : WindowTest {
    // The item record and GLO->ItemID are set right before the procedure runs, in the same call,
    // because the window takes its item from these globals. The lambda captures by value, so it
    // does not depend on this function's parameters staying alive.
    Screen openFor(const char* item, void (*procedure)())
    {
        return open([=] {
            INI26->fetch(item);
            GLO->ItemID = item;
            procedure();
        });
    }
};

struct AlternateIds : WindowsOfAnItem {};

TEST_F(AlternateIds, AnIdGetsCustomersAndSuppliersWhichGoWithIt)
{
    auto list = openFor("KW-WOK-01", TINALTERNATEID);
    // A user row belongs to an alternate ID, so the button stays disabled until the first ID
    // exists.
    EXPECT_FALSE(list.enabled("Insert User"));
    list.insert().type("Alternate ID:", "WAJAN").ok();

    auto form = list.press("Insert User");
    EXPECT_FALSE(form.enabled("Suppllier ID:"));
    // OK without a customer is not accepted: after closing what it brings up, the focus is on the
    // missing entry.
    form.ok().close();
    EXPECT_EQ(form.focus(), "Customer ID:");
    // An unknown ID brings up a selector on top of the form, and the pick from it replaces what
    // was typed.
    form.type("Customer ID:", "NOBODY").top().list().pick("C006");
    EXPECT_EQ(form.text("Customer Name:"), "Kafe Senja Kala");
    form.ok();

    // C001 is typed before switching to Supplier, to check that the abandoned customer is not
    // saved with S004. The query for a null CustID below depends on this order.
    form = list.press("Insert User").type("Customer ID:", "C001").choose("Customer / Supplier", "Supplier");
    form.type("Suppllier ID:", "S004").ok();
    EXPECT_EQ(list.list(1).rows(), (std::vector<Texts>{{"Customer", "C006", "Kafe Senja Kala"},
                                                       {"Supplier", "S004", "PT Dapur Asri Sejati"}}));
    EXPECT_TRUE(db::exists("select from INAlternateIDUser where AlternateID = 'WAJAN' and CustID is null"));

    // A second ID without users shows that the lower list follows the selected ID. Removing WAJAN
    // afterwards must take its user rows along.
    list.insert().type("Alternate ID:", "WOK").ok();
    EXPECT_TRUE(list.list(1).rows().empty());
    list.list().select("WAJAN").remove();
    EXPECT_FALSE(db::exists("select from INAlternateIDUser where AlternateID = 'WAJAN'"));
}

struct PartnerSelectors : WindowTest {};

TEST_F(PartnerSelectors, TheLoginAndTheSupplierGroupsLimitTheRows)
{
    // Puts S002 in group 10 and S003 and S006 in group 20, the two ends of the range used below.
    // Removing the IMPORT and EXPORT detail rows prepares the login limits.
    otherUser().runScript("update APSupplier set GroupA_ID = 10 where SuppID = 'S002';"
                          "update APSupplier set GroupA_ID = 20 where SuppID in ('S003', 'S006');"
                          "delete from APGLGroupDtl where ID = 'IMPORT'; delete from ARGLGroupDtl where ID = 'EXPORT'");
    // Reopens the selector for each reading, so that the settings written in between take effect.
    const auto suppliers = [&] { return open(TAPSUPPLIER2).list().column("Supplier ID"); };
    EXPECT_THAT(suppliers(), AllOf(Contains("S001"), Not(Contains("S002"))));
    const INICLASS file{"ap.ini"};
    // Both ends of the range are inclusive: 10 admits S002 and 20 admits S003 and S006. A failed
    // write stops the test, as the next lists would mean nothing.
    ASSERT_TRUE(file.update("Preserved", "Glo:FromSuppGroup", 10) && file.update("Preserved", "Glo:ToSuppGroup", 20));
    EXPECT_EQ(suppliers(), (Texts{"S002", "S003", "S006"}));
    configure("KTV_Supplier_UserLimited", 1);
    // The login limit applies on top of the group range and takes away S006.
    EXPECT_EQ(suppliers(), (Texts{"S002", "S003"}));

    configure("KTV_Customer_UserLimited", 1);
    EXPECT_THAT(open(TARCUSTOMER2).list().column("Cust ID"), AllOf(Contains("C001"), Not(Contains("C008"))));
}

TEST_F(PartnerSelectors, TheInquiriesShowTheSelectedPartnerUnlessItsFlagsWithholdThem)
{
    auto list = open(
        [] {
            // The preset is set in the same call as the selector, which then opens on S008 with
            // the search entry focused.
            PR2->LocatorPreset = "S008";
            TAPSUPPLIER2();
        },
        RequestSelect);
    EXPECT_EQ(list.focus(), "Search:");
    EXPECT_FALSE(list.enabled("Purchase History") || list.enabled("Outstanding Order"));
    EXPECT_TRUE(list.enabled("Supplier Statement"));

    // The locator is cleared before moving to S001, whose inquiries are available, unlike those of
    // S008.
    list.press("Clear Locator").list().select("S001");
    auto inquiry = list.press("Advance");
    EXPECT_EQ(inquiry.list().column("Amount"), Texts{"15,000,000.00"});
    inquiry.close();
    inquiry = list.press("Outstanding");
    // Not(Texts{}) is needed because Each() would also pass on an empty column.
    EXPECT_THAT(inquiry.list().column("Outstanding"), AllOf(Not(Texts{}), Each(Not("0.00"))));
}

struct Substitutes : WindowsOfAnItem {};

TEST_F(Substitutes, TheRoleDecidesWhichItemsMayStandIn)
{
    otherUser().runScript("update INItem set Blocked = 1 where ItemID = 'RM-BLT-01'");
    auto list = openFor("RM-SCR-01", TINSUBSTITUTE);
    auto form = list.insert();
    EXPECT_EQ(form.ok().focus(), "Equivalence (%):");
    // The three IDs stand for an item that does not suit the role, a blocked item and one that
    // does not exist. The entry is emptied in each case.
    for (const char* unsuitable : {"KW-MUG-01", "RM-BLT-01", "NONE"})
        EXPECT_EQ(form.type("Substitute ID:", unsuitable).text("Substitute ID:"), "");

    // RM-SCR-02 is already linked, so OK refuses the pair and empties the ID, while the form stays
    // open for another choice.
    form.type("Equivalence (%):", "50").type("Substitute ID:", "RM-SCR-02").ok();
    EXPECT_EQ(message().text, "SubstituteID='RM-SCR-02' already exist.");
    EXPECT_EQ(form.text("Substitute ID:"), "");

    auto selector = form.lookUp("Substitute ID:");
    // The lookup applies the same filter as typing, so neither the unsuitable nor the blocked item
    // is offered.
    EXPECT_THAT(selector.list().column("Item ID"), AllOf(Not(Contains("KW-MUG-01")), Not(Contains("RM-BLT-01"))));
    selector.list().pick("RM-DWL-01");
    form.choose("Role :", "Associated with").ok();
    // The role "Associated with" is listed as its code A.
    EXPECT_EQ(list.list().rows().front(), (Texts{"RM-DWL-01", "Dowel 8 mm", "A"}));
}

TEST_F(Substitutes, AGiftKitSubstituteNeedsAFreePriorityAndAKit)
{
    // Takes the mug out of the kits, so that the later refusal is caused by the missing kit and
    // not by the priority.
    otherUser().runScript("delete from INGiftKitDtl where ItemID = 'KW-MUG-01'");
    auto form = openFor("KW-MUG-01", TINSUBSTITUTE).insert().type("Substitute ID:", "RM-SCR-01");
    EXPECT_FALSE(form.visible("Priority No :"));
    form.choose("Role :", "Gift Kit Item Substitute");
    // Changing the role discards the substitute chosen for the old role, so the ID has to be
    // entered after the role.
    EXPECT_EQ(form.text("Substitute ID:"), "");
    EXPECT_FALSE(form.enabled("Equivalence (%):"));

    form.type("Substitute ID:", "KW-PLT-01").choose("Priority No :", "1").ok();
    EXPECT_EQ(message().text, "Priority='1' already exist.");
    // Priority 1 is taken and 2 is free, which lets OK get as far as the kit check.
    form.choose("Priority No :", "2").ok();
    EXPECT_THAT(message().text, HasSubstr("Mix Item Bonus"));

    // In PostgreSQL the replica role switches off ordinary triggers, including foreign key checks,
    // so the kit row can be added without its parent rows. Revoking the select right makes the
    // next check fail on reading.
    otherUser().runScript(
        "set session_replication_role = replica;"
        "insert into INGiftKitDtl (PriceID, VersionNo, GiftID, TOPID, ItemID) values ('P', 1, 'G', 'T', 'KW-MUG-01');"
        "revoke select on INSubstitute from tolvo_user");
    form.ok();
    EXPECT_EQ(message().caption, "File Error");
    // The right is returned before the fetch, so a false result can stand for a row that was not
    // saved.
    otherUser().runScript("grant select on INSubstitute to tolvo_user");
    EXPECT_FALSE(INS->fetch("KW-MUG-01", "KW-PLT-01"));
    // The same form is confirmed again without retyping, which shows that the failed read kept its
    // entries.
    form.ok();
    EXPECT_TRUE(INS->fetch("KW-MUG-01", "KW-PLT-01"));
}

TEST_F(Substitutes, SavingAnAutoReverseLinkAddsItsReverseOnce)
{
    otherUser().runScript("update INSubstitute set AUTOREV_ = 1 where ItemID = 'RM-SCR-01'");
    auto list = openFor("RM-SCR-01", TINSUBSTITUTE);
    // The first save creates the reverse link with 90. The second changes the forward link to 95
    // and must leave the existing reverse alone, hence the 90 expected at the end.
    list.change().type("Equivalence (%):", "90").ok();
    list.change().type("Equivalence (%):", "95").ok();
    ASSERT_TRUE(INS->fetch("RM-SCR-02", "RM-SCR-01"));
    EXPECT_EQ(INS->EQUIVALENCE, 90);
}

struct ExternalFiles : WindowsOfAnItem {
    // Searches all widgets of the application for one named "photo" with a pixmap. The static_cast
    // is valid only while that name is used for a QLabel.
    static bool showsPicture()
    {
        return std::ranges::any_of(QApplication::allWidgets(), [](QWidget* widget) {
            return widget->objectName() == "photo" && !static_cast<QLabel*>(widget)->pixmap().isNull();
        });
    }
};

TEST_F(ExternalFiles, APictureIsShownAndOnlyARowWithAProgramIsExecuted)
{
    const QTemporaryDir folder;
    // The blank and the semicolon in the name check that the path reaches the program as one
    // argument: split up, it would not create this file.
    const QString marker = folder.filePath("a b; c.txt");
    // Row 3 has a program and the marker path; row 4 has a path that is itself a command, but no
    // program.
    db::execute(
        "insert into INItemExtFiles values ('FG-CHR-01', 3, 0, {}, 1, 'touch'), ('FG-CHR-01', 4, 0, 'ls', 1, '')",
        marker.toStdString());
    auto list = openFor("FG-CHR-01", TINITEMEXTFILES);
    EXPECT_EQ(list.title(), "External Files for FG-CHR-01(Teak Dining Chair Jepara)");
    EXPECT_TRUE(showsPicture());
    EXPECT_FALSE(list.enabled("Execute"));

    list.list().select("3");
    EXPECT_FALSE(showsPicture());
    list.press("Execute");
    // The program runs on its own, so the file may appear after Execute returns; waiting also
    // keeps the Qt event loop going.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }));

    list.list().select("4");
    // A path alone is not run, even when it names a command.
    EXPECT_FALSE(list.enabled("Execute"));
}

TEST_F(ExternalFiles, CancellingTheFileDialogKeepsThePath)
{
    auto form = openFor("KW-WOK-01", TINITEMEXTFILES).insert();
    EXPECT_FALSE(form.visible("Path :"));
    form.type("No :", "1").check("Picture").type("Path :", "/photos/wok.png").lookUp("Path :");
    // The file dialog is found among Qt's top-level widgets and rejected, which equals pressing
    // Cancel. settle() comes before OK so that the cancelled dialog is dealt with first.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(window))
            dialog->reject();
    }
    settle();
    form.ok();
    ASSERT_TRUE(INX->fetch("KW-WOK-01", 1));
    EXPECT_EQ(INX->Path_, "/photos/wok.png");
}

} // namespace
} // namespace stkbas
