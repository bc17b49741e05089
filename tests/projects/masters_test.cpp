/*
 * Maintains the records around projects: groups, the items of a project and the values allowed in
 * its extra fields. Each test works through a list and its form, then checks the list, a printed
 * report or the database. The extra-field tests open the same list in two ways, by its exported
 * entry, which asks for the field first, and by a direct call with the field's number. Rights are
 * granted before signing on as CLERK, separately for the list and the form.
 */
#include "projects/projects_test.h"
#include "stkbas/catalogue.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

struct ProjectMasters : ProjectsTest {};

TEST_F(ProjectMasters, AGroupIsAddedPrintedAndDeletedUnlessAProjectIsInIt)
{
    auto list = open(TQWPROJECTGROUP);
    list.insert().type("Group ID:", "HOMES").type("Description:", "Private homes").ok();
    list.press("Print");
    const auto report = openPreview().value();
    EXPECT_THAT(report.rows, Contains(Texts{"HOMES", "Private homes"}));
    report.close();
    // No row is selected after the insert, so this relies on the list standing on the new group
    // HOMES.
    list.list().remove();
    EXPECT_FALSE(QWP3->fetch("HOMES"));

    // OFFICE is the group of P25-014; even a closed project keeps its group from being deleted.
    list.list().select("OFFICE").remove();
    EXPECT_THAT(message().text, HasSubstr("at least one project uses it"));
}

TEST_F(ProjectMasters, AProjectHasItemsOfItsOwnEachOnce)
{
    auto projects = open(TQWPROJECTS);
    projects.list().select("P26-003");
    auto list = projects.press("Items");
    EXPECT_EQ(list.text("Project:"), "P26-003");
    EXPECT_THAT(list.list().rows(), IsEmpty());

    auto form = list.insert();
    EXPECT_EQ(form.title(), "Project Items");
    // OK is pressed while the unknown code is still being typed; that brings up another window,
    // and closing it must lead back to the same field.
    form.startTyping("Item ID:", "NONE").ok().close();
    EXPECT_EQ(form.focus(), "Item ID:");
    form.lookUp("Item ID:").list().pick("FG-CHR-01");
    const std::string description = form.text(Where{"Item ID:"}.next(2));
    form.ok();
    EXPECT_EQ(list.list().rows(), (std::vector<Texts>{{"FG-CHR-01", description}}));

    // The same item a second time is refused, as a project holds each item once.
    list.insert().type("Item ID:", "FG-CHR-01").ok();
    EXPECT_THAT(message().text, HasSubstr("already exists"));
}

TEST_F(ProjectMasters, EachExtraFieldKeepsItsOwnValuesAndBlockingTakesARight)
{
    // Giving the tenth field a caption makes it selectable, and the caption becomes the title of
    // its list.
    db::execute("update QWSetup set PrjExtFld10 = 'Architect'");
    auto list = open(findExport("TINPROJEXTFLD")->open).choose("Extra Field:", "10. Architect").ok();
    EXPECT_EQ(list.title(), "Architect");
    list.insert().type("ID:", "BALI").type("Description:", "Studio Bali").check("Blocked").ok();
    EXPECT_EQ(list.list().rows(), (std::vector<Texts>{{"*", "BALI", "Studio Bali"}}));
    list.close();

    grant("CLERK", "TINProjExtFld", 0b101);
    grant("CLERK", "fINProjExtFld", 0b1);
    signOn("CLERK");
    const auto form = open([] { TINPROJEXTFLD("1"); }).change();
    // BALI now exists under fields 10 and 1 with different descriptions, so this text shows that
    // values are kept apart by field.
    EXPECT_EQ(form.text("Description:"), "Bali and Nusa Tenggara");
    EXPECT_FALSE(form.enabled("Blocked"));
    // For 11 there is no caption to use, and the title falls back to the general one.
    EXPECT_EQ(open([] { TINPROJEXTFLD("11"); }).title(), "Project Extra Field");
}

// The rights of the list and its form are all that the menu's way to the values needs: nothing of the projects.
TEST_F(ProjectMasters, TheValuesAreWrittenUnderTheRightsOfTheirOwnListAndForm)
{
    grant("CLERK", "TINProjExtFld", 0b1111);
    // The test above grants the form 0b1 and finds Blocked disabled; the second bit added here is
    // what lets it be ticked.
    grant("CLERK", "fINProjExtFld", 0b11);
    signOn("CLERK");
    auto list = open(findExport("TINPROJEXTFLD")->open).choose("Extra Field:", "1. Region").ok();
    list.insert().type("ID:", "BALI2").type("Description:", "Bali Timur").check("Blocked").ok();
    list.list().select("BALI2").change().type("Description:", "Bali Barat").ok();
    // The row is read through otherUser(), so the check does not depend on what CLERK may read.
    EXPECT_EQ(otherUser().run(sql("select Description from INProjectsExtFld where ID = 'BALI2'")).text(0, 0),
              "Bali Barat");
    list.list().select("BALI2").remove();
    EXPECT_FALSE(otherUser().run(sql("select from INProjectsExtFld where ID = 'BALI2'")).size());
}

} // namespace
} // namespace stkbas
