/*
 * Checks the rules of the project form: which fields it asks for, which controls it shows, enables
 * or locks, and which values it refuses. Each test opens a project from the list, or inserts one,
 * works the controls by their captions and reads the stored row back through QWP2. The budget
 * mode, the settings, the rights of the signed-on user and whether the project is in use each
 * change the form, so the tests set these up before opening it, except for the budget mode, which
 * is switched on the open form.
 */
#include "projects/projects_test.h"

namespace stkbas {
namespace {

using testing::HasSubstr;

// This is the caption of a check box, not a message; the tests find and tick the control by it.
constexpr const char* POLimit = "PO Qty must be less than or equal with SO Qty";

struct ProjectFields : ProjectsTest {};

TEST_F(ProjectFields, OkAsksForWhatIsMissingInOrder)
{
    // The budget mode is chosen first because the customer is asked for only when the mode shows
    // that field.
    auto form = open(TQWPROJECTS).insert().choose("Use Budget:", "Qty");
    // The rows stand in the order in which OK must ask for them. The end date is one day before
    // the start on purpose, and that is reported only after the last row is filled in.
    const std::pair<const char*, const char*> answers[] = {
        {"Project ID:", "VILLA"},
        {"Description:", "Villa"},
        {"Project Group:", "Hotels and Cafes"},
        {"Cost Center Group:", "Product Line"},
        {"Cost Center Description:", "Furniture"},
        {"Project Start Date:", "02-03-2026"},
        {"Project End Date:", "01-03-2026"},
        {"Customer ID:", "C007"},
    };
    for (const auto& [prompt, answer] : answers) {
        ASSERT_EQ(form.ok().focus(), prompt);
        // Lists need choose() and plain fields type(). The second comparison is between pointers,
        // which works because prompt is the very pointer held in the fifth row.
        const bool isDrop = std::string_view{prompt}.find("Group") != std::string::npos || prompt == answers[4].first;
        isDrop ? form.choose(prompt, answer) : form.type(prompt, answer);
    }
    // The choices depend on the group picked before, Product Line.
    EXPECT_EQ(form.choices("Cost Center Description:"), (Texts{"Furniture", "Homeware", "Factory Supplies"}));
    form.ok();
    EXPECT_EQ(message().text, "Project End Date must be greater than or equal with Project Start Date");
    // An end equal to the start is accepted, and only then are the extra fields asked for.
    EXPECT_EQ(form.type("Project End Date:", "02-03-2026").ok().focus(), "Region");
    EXPECT_EQ(form.type("Region", "BALI").ok().focus(), "Building Type");
    form.type("Building Type", "HOTEL").ok();

    ASSERT_TRUE(QWP2->fetch("VILLA"));
    // The names chosen are stored as a dimension number and a code: Product Line as 2, Furniture
    // as FURN. Changed_by stays empty on a new project.
    EXPECT_EQ(fmt::format("{} {} {} {} {} [{}]", QWP2->CC_No, QWP2->CC_ID, QWP2->CustID, QWP2->CCY_BudgetRemain,
                          QWP2->Added_by, QWP2->Changed_by),
              "2 FURN C007 IDR ADMIN []");
    EXPECT_FALSE(QWP2->RegisterDate.empty());
    // A project gets a location of its own only after tieLocations(), which this test does not
    // call.
    EXPECT_FALSE(INL->fetch("VILLA"));
}

TEST_F(ProjectFields, AnotherDimensionNeedsACostCentreOfItsOwn)
{
    // newProject() has already chosen Department and Sales. Another dimension must drop that cost
    // centre, so a form that lacked nothing is incomplete again and OK stores nothing.
    auto form = newProject("VILLA").choose("Cost Center Group:", "Product Line");
    EXPECT_EQ(form.ok().focus(), "Cost Center Description:");
    EXPECT_FALSE(QWP2->fetch("VILLA"));
}

TEST_F(ProjectFields, TheBudgetModeDecidesOnLimitsCurrencyAndCustomer)
{
    auto form = change("P26-003");
    // Gives one character per control in the order of the list, so "x-xx-" means that the limit,
    // the customer and Use in Purchase are visible.
    const auto shown = [&] {
        std::string all;
        for (const char* control :
             {POLimit, "Currency Budget Remain:", "Customer ID:", "Use in Purchase", "Use in Sales"})
            all += form.visible(control) ? 'x' : '-';
        return all;
    };
    EXPECT_EQ(shown(), "-----");
    for (const auto& [mode, expected] : {std::pair{"Qty", "x-xx-"},
                                         {"Value of item group parent", "-xx-x"},
                                         {"Value of item model", "-xxx-"},
                                         {"Qty and value", "xxxx-"}}) {
        form.choose("Use Budget:", mode);
        EXPECT_EQ(shown(), expected) << mode;
    }
    // The loop has left the form on "Qty and value", the mode that shows the limit, the currency
    // and the customer together.
    form.check(POLimit).choose("Currency Budget Remain:", "USD").type("Customer ID:", "C007").ok();
    const auto stored = [] {
        QWP2->fetch("P26-003");
        return fmt::format("{} {} [{}] {}", QWP2->POLimit_, QWP2->CCY_BudgetRemain, QWP2->CustID, QWP2->Changed_by);
    };
    EXPECT_EQ(stored(), "1 USD [C007] ADMIN");
    // A mode without the limit resets it to 0 on saving but keeps currency and customer; giving up
    // the budget in the next step resets those as well.
    change("P26-003").choose("Use Budget:", "Value").ok();
    EXPECT_EQ(stored(), "0 USD [C007] ADMIN");
    change("P26-003").choose("Use Budget:", "Do not use budget").ok();
    EXPECT_EQ(stored(), "0 IDR [] ADMIN");

    // With the setting off, saving also empties a customer stored earlier, as P26-002 has one.
    configure("IN_UseCustomerInMasterProject", 0);
    change("P26-002").ok();
    EXPECT_TRUE(QWP2->fetch("P26-002") && QWP2->CustID.empty());
}

TEST_F(ProjectFields, ACustomerThatIsBlockedOrOutOfRangeIsNeverStored)
{
    // The range must be set before the form opens and looks at its customer.
    GLO->FromCustGroup = 1;
    GLO->ToCustGroup = 2;
    auto form = change("P26-002");
    // The second control after the prompt shows the customer's name, which must vanish together
    // with a refused code.
    EXPECT_EQ(form.text(Where{"Customer ID:"}.next(2)), "Kafe Senja Kala");
    for (const char* customer : {"C008", "C009"}) {
        EXPECT_EQ(form.type("Customer ID:", customer).text("Customer ID:"), "");
        EXPECT_EQ(form.text(Where{"Customer ID:"}.next(2)), "");

        // The selector does offer these customers and the field takes them, so OK has to test the
        // customer again, empty the field and stay open.
        form.lookUp("Customer ID:").list().pick(customer);
        EXPECT_EQ(form.text("Customer ID:"), customer);
        ASSERT_EQ(form.ok().focus(), "Customer ID:");
        EXPECT_EQ(form.text("Customer ID:"), "");
    }
    // An unknown code opens the selector. Leaving it with Exit returns to the field, and Tab opens
    // it once more.
    form.type("Customer ID:", "NOBODY").top().press("Exit");
    EXPECT_EQ(form.focus(), "Customer ID:");
    form.key("Tab").top().list().pick("C001");
    form.ok();
    QWP2->fetch("P26-002");
    EXPECT_EQ(QWP2->CustID, "C001");
}

TEST_F(ProjectFields, AProjectInUseOrOneThatCannotBeCheckedIsLocked)
{
    const auto expectLocked = [](const Screen& form, bool locked) {
        for (const char* control : {"Project ID:", "Project Group:", "Cost Center Group:", "Cost Center Description:",
                                    "Use Budget:", "Project Start Date:", "Project End Date:"})
            EXPECT_NE(form.enabled(control), locked) << control;
        EXPECT_EQ(form.visible("Change Date"), locked);
    };
    expectLocked(change("P26-003"), false);
    // Being in use does not stop a project from taking up financing; a loan that has started does
    // keep the box from being changed.
    EXPECT_TRUE(change("P26-002").enabled("Use Project Financing"));
    const auto financed = change("P26-001");
    expectLocked(financed, true);
    EXPECT_FALSE(financed.enabled("Use Project Financing"));

    // When the function that tells whether a project is in use cannot run, the form reports it and
    // treats the project as used, although P26-003 was open to change a moment ago.
    otherUser().runScript("drop function QW_CheckProjectInUse");
    change("P26-003");
    EXPECT_EQ(message().caption, "File Error");
    expectLocked(newest(), true);
}

TEST_F(ProjectFields, LockedDatesChangeThroughTheirDialogAndAreStoredWithTheForm)
{
    // The cancelled round comes first and must leave the stored 30-04-2026 alone; the second
    // repeats the same steps and saves.
    for (const bool saves : {false, true}) {
        auto form = change("P26-002");
        auto dates = form.press("Change Date").type("Project End Date:", "01-02-2026");
        dates.ok();
        EXPECT_THAT(message().text, HasSubstr("Project End Date must be greater"));
        dates.type("Project End Date:", "02-02-2026").ok();
        // The dialog's OK only carries the date to the form. What is stored depends on how the
        // form itself is left.
        EXPECT_EQ(form.text("Project End Date:"), "02-02-2026");
        saves ? form.ok() : form.cancel();
        QWP2->fetch("P26-002");
        EXPECT_EQ(QWP2->ProjectEndDate.get(), saves ? Date(2026, 2, 2) : Date(2026, 4, 30));
    }
}

TEST_F(ProjectFields, AnExtraFieldWithAListTakesOnlyItsOwnOpenValues)
{
    auto form = change("P26-003");
    EXPECT_FALSE(form.visible(QWP2->ExtFld4) || form.visible(Where{"Contract No"}.next()));
    // HOTEL is a value of another field, and "BALI AND MORE" merely begins with a valid one, so
    // the match must be on the whole value within this field.
    for (const char* value : {"SUMUT", "HOTEL", "BALI AND MORE"})
        EXPECT_EQ(form.type("Region", value).text("Region"), "") << value;

    auto values = form.lookUp("Region");
    EXPECT_EQ(values.title(), "Region");
    EXPECT_EQ(values.list().column("ID"), (Texts{"BALI", "JABAR", "JATIM"}));
    values.list().pick("JABAR");

    values = form.lookUp("Building Type");
    // The value is blocked from inside its own selector, so the field must be empty once the
    // selector is left.
    values.press("Change").check("Blocked").ok().press("Exit");
    EXPECT_EQ(form.text("Building Type"), "");

    form.type("Building Type", "CAFE").type("Contract No", "any text").ok();
    QWP2->fetch("P26-003");
    EXPECT_EQ(fmt::format("{} {} {}", QWP2->ExtFld1, QWP2->ExtFld2, QWP2->ExtFld3), "JABAR CAFE any text");
}

TEST_F(ProjectFields, RightsGuardTheirControlsAndExcuseAnExtraField)
{
    // Both required fields are emptied so that OK would ask for Region first. It is disabled for
    // this user and therefore excused, and the focus goes to Building Type.
    db::execute("update QWProjects set ExtFld1 = '', ExtFld2 = ''");
    grant("CLERK", "TQWProjectGroup", 0b101);
    grant("CLERK", "fProjects", 0b10'0100'0001);
    signOn("CLERK");
    auto form = change("P26-001");
    EXPECT_EQ(form.tabs(), (Texts{"General", "Extra Fields"}));
    for (const char* control : {"Change Date", "Use Project Financing", POLimit, "Remarks:"})
        EXPECT_FALSE(form.visible(control)) << control;
    EXPECT_TRUE(form.visible(QWP2->SOLimit_));
    EXPECT_FALSE(form.enabled("Closed") || form.enabled("Region"));
    EXPECT_EQ(form.ok().focus(), "Building Type");
    form.type("Building Type", "HOTEL").ok();
    EXPECT_FALSE(form.isOpen());
}

} // namespace
} // namespace stkbas
