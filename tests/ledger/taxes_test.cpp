/*
 * Works through the tax type, tax account and tax group windows and checks both what the forms
 * accept and what reaches the tables. Forms are filled as a user would do it; a refused OK shows
 * itself by the prompt that gets the focus. Saved values are then read back through the records,
 * the lists or a printed report. The rights tests sign on as another user before they open a
 * window, and check what it hides.
 */
#include "records/ledger.h"
#include "stkbas/ledger.h"
#include "support/driver.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

struct TaxTypes : WindowTest {};

TEST_F(TaxTypes, AnIncomeTaxNeedsACategoryAndAMinimumWithinBounds)
{
    auto list = open(TQWTAXTYPE);
    auto form = list.insert().type("Type ID:", "PPH4");
    EXPECT_EQ(form.text("Rounding:"), "0.0001");
    EXPECT_FALSE(form.visible("Category:") || form.visible("Minimum Taxable Amount:"));

    // One hundredth above the limit is refused and reset to 0.00. Exactly 99999999 passes, and OK
    // then moves on to the next gap, the category.
    form.choose("Type:", "Income Tax").type("Minimum Taxable Amount:", "99999999.01");
    EXPECT_EQ(form.ok().focus(), "Minimum Taxable Amount:");
    EXPECT_EQ(form.text("Minimum Taxable Amount:"), "0.00");
    EXPECT_EQ(form.type("Minimum Taxable Amount:", "99999999").ok().focus(), "Category:");
    // Jasa Lain needs a description typed by the user, while Jasa Konsultan hides that prompt and
    // supplies its own name as the description.
    form.choose("Category:", "Bunga").choose("Category:", "Jasa Lain");
    EXPECT_EQ(form.ok().focus(), "Category Description:");
    form.choose("Category:", "Jasa Konsultan");
    EXPECT_FALSE(form.visible("Category Description:"));
    form.choose("Rounding:", "0.01").ok();

    // The checks below read this record, so the test stops here if the row was not saved.
    ASSERT_TRUE(QWT2->fetch("PPH4"));
    EXPECT_EQ(fmt::format("{} {} {} {}", QWT2->MinTaxAmt, QWT2->Category, QWT2->CategoryDesc, QWT2->Rounding),
              "99999999 6C Jasa Konsultan 0.01");

    list.press("Print");
    const auto report = openPreview().value();
    EXPECT_THAT(report.rows, Contains(IsSupersetOf({"PPH4", "Income Tax", "Jasa Konsultan"})));
    report.close();

    list.change().choose("Type:", "Other").ok();
    // The record still holds the income tax values from the earlier fetch and must be read again
    // to show that the change emptied them.
    QWT2->refetch();
    EXPECT_TRUE(QWT2->MinTaxAmt.empty() && QWT2->Category.empty() && QWT2->CategoryDesc.empty());
}

TEST_F(TaxTypes, AUserWhoMayNotSeeTheMinimumKeepsIt)
{
    // The form will not show this amount. Saving a new rate must leave 500 in the row instead of
    // writing a blank over it.
    db::execute("update QWTaxType set MinTaxAmt = 500 where TypeID = 'PPH23'");
    grant("CLERK", "TQWTaxType", 0b101);
    grant("CLERK", "fTQWTaxType", 1);
    signOn("CLERK");
    auto list = open(TQWTAXTYPE);
    EXPECT_FALSE(list.enabled("Tax Accounts") || list.visible("Print"));
    auto form = list.list().select("PPH23").change();
    EXPECT_FALSE(form.visible("Minimum Taxable Amount:"));
    form.type("Default Rate:", "4").ok();
    QWT2->fetch("PPH23");
    EXPECT_EQ(fmt::format("{} {} {}", QWT2->DefaultRate, QWT2->MinTaxAmt, QWT2->AR_Account), "4 500 11430");
}

TEST_F(TaxTypes, TheFormWithAccountsWantsTwoTaxAccounts)
{
    auto form = open(CHOOSE_TAX_FORM, RequestInsert).type("Type ID:", "PB1");
    EXPECT_EQ(form.ok().focus(), "AR Account:");
    // An unknown code opens the account lookup on top of the form, and the pick fills the prompt.
    // K-1310 stands there, but OK refuses it because it is not a tax account.
    form.type("AR Account:", "NONE").top().list().pick("K-1310");
    EXPECT_EQ(form.text("AR Account:"), "K-1310");
    EXPECT_EQ(form.ok().focus(), "AR Account:");
    EXPECT_EQ(form.type("AR Account:", "N-2310").ok().focus(), "AP Account:");
    form.lookUp("AP Account:").list().pick("K-1420");
    form.ok();
    EXPECT_EQ(response(), ResponseCompleted);
    QWT2->fetch("PB1");
    // The form shows account codes while the row stores account numbers: N-2310 becomes 12310 and
    // K-1420 becomes 21420.
    EXPECT_EQ(fmt::format("{} {} {}", QWT2->AR_Account, QWT2->AP_Account, QWT2->Rounding), "12310 21420 0.0001");
}

TEST_F(TaxTypes, AnEntityHasTaxAccountsOfItsOwn)
{
    // Without its row KARYA is free to be inserted again below, next to the one that NIAGA keeps.
    db::execute("delete from QWTaxTypeDtl where TypeID = 'PPN' and EntityID = 'KARYA'");
    auto types = open(TQWTAXTYPE);
    types.list().select("PPN");
    auto list = types.press("Tax Accounts");
    EXPECT_EQ(list.text("Tax Type:"), "PPN");
    auto form = list.change();
    EXPECT_EQ(form.title(), "Record will be Changed");
    EXPECT_FALSE(form.enabled("Entity ID:"));
    form.cancel();

    form = list.insert().choose("Entity ID:", "NIAGA").type("Tax IN Account:", "N-1420");
    // An account belongs to one entity, so choosing another entity empties the prompt.
    EXPECT_EQ(form.choose("Entity ID:", "KARYA").text("Tax IN Account:"), "");
    // Both codes may be typed, but OK refuses them: K-1310 is not among the tax accounts that the
    // lookup offers for KARYA, and N-1420 is an account of NIAGA.
    for (const char* code : {"K-1310", "N-1420"}) {
        EXPECT_EQ(form.type("Tax IN Account:", code).text("Tax IN Account:"), code);
        EXPECT_EQ(form.ok().focus(), "Tax IN Account:");
    }
    // The Tax IN account may stay blank; the saved KARYA row has only a Tax Out account.
    auto selector = form.type("Tax IN Account:", "").lookUp("Tax Out Account:");
    EXPECT_EQ(selector.list().column("Account Code"), (Texts{"K-1420", "K-1430", "K-2310", "K-2320"}));
    selector.list().pick("K-2310");
    form.ok();
    EXPECT_EQ(list.list().rows(), (std::vector<Texts>{{"KARYA", "", "K-2310"}, {"NIAGA", "N-1420", "N-2310"}}));
}

struct TaxGroups : WindowTest {};

TEST_F(TaxGroups, ADetailStartsAtItsTypesRateAndKeepsATypedOne)
{
    auto list = open(TINTAXGROUP);
    list.insert().type("ID:", "SEWA").type("Description:", "Rentals").ok();
    auto form = list.press("ADD");
    EXPECT_EQ(form.text("ID:"), "SEWA");
    // OK without a type opens a lookup, and leaving that without a pick returns to the empty
    // prompt.
    form.ok().press("Exit");
    EXPECT_EQ(form.focus(), "Type ID:");
    EXPECT_EQ(form.type("Type ID:", "PPN").text("Rate:"), "11.00");
    form.lookUp("Type ID:").list().pick("PPH23");
    EXPECT_EQ(form.text("Rate:"), "2.00");
    EXPECT_EQ(form.type("ID:", "NONE").focus(), "ID:");
    // The rate has to be typed after the type, since choosing a type replaces the rate, as 11.00
    // became 2.00 above. The typed 10 is what gets saved.
    form.type("ID:", "SEWA").type("Rate:", "10").ok();
    EXPECT_EQ(list.list(1).rows(), (std::vector<Texts>{{"10.00", "Withholding on services"}}));

    list.press("Print");
    const auto report = openPreview().value();
    EXPECT_THAT(report.rows, Contains(Texts{"PPH23", "Withholding on services", "10.00"}));
    report.close();

    // Removing the group must take its detail rows along.
    list.list().remove();
    EXPECT_FALSE(INTX->fetch("SEWA", "PPH23"));
    EXPECT_EQ(open(TINTAXDETAIL).list().select("MEWAH").insert().text("ID:"), "MEWAH");
}

TEST_F(TaxGroups, PrintIsTheFirstRightAndTheDetailsHaveTheirOwn)
{
    // One number holds the rights for both lists: this one leaves only Insert in the menu of the
    // groups, but Insert and Change in that of the details.
    grant("CLERK", "TINTaxGroup", 0b0110'0111);
    signOn("CLERK");
    auto list = open(TINTAXGROUP);
    EXPECT_TRUE(list.visible("Print"));
    EXPECT_EQ(list.list().menu(), Texts{"Insert"});
    EXPECT_EQ(list.list(1).menu(), (Texts{"Insert", "Change"}));
}

} // namespace
} // namespace stkbas
