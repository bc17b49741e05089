/*
 * Checks how the library is set up by a host program and how its texts are translated. The
 * managers given to the first INIT are kept and handed to the sibling libraries, and a later
 * failure must come back through them. The translator is switched on before a window is opened,
 * since the tests read the texts as that window shows them.
 */
#include "stkbas/library.h"

#include "frame/list.h"
#include "platform/siblings/libraries.h"
#include "records/stores.h"
#include "stkbas/stores.h"
#include "support/driver.h"

namespace stkbas {
namespace {

struct Library : WindowTest {};

TEST_F(Library, TakesTheHostsManagersOnceAndPassesThemOnAsGiven)
{
    // Static because the library and its siblings go on holding its address.
    static struct : ERRORCLASS {
        void report(const Failure& failure) override
        {
            procedures.push_back(GetProcedureName());
            ERRORCLASS::report(failure);
        }
        Texts procedures;
    } hostsErrors;
    // A null manager leaves the library's own in use, while the siblings receive the null as it
    // was given.
    const INICLASS* const ownIni = IniManagerInUse;
    INICLASS tooLate{"late.INI"};

    STKBAS::KILL();
    STKBAS::INIT(&hostsErrors, nullptr);
    STKBAS::INIT(nullptr, &tooLate);
    STKBAS::KILL();
    EXPECT_EQ(IniManagerInUse, ownIni);
    for (const SiblingLibrary& sibling : siblingLibraries)
        EXPECT_TRUE(sibling.running && sibling.errors == &hostsErrors && !sibling.ini) << sibling.name;

    // The duplicate key causes one failure, reported by the unit's update form.
    open(TINUNIT).insert().type("Unit ID:", "KG").ok();
    message();
    EXPECT_EQ(hostsErrors.procedures, Texts{"fTINUnit"});
}

TEST_F(Library, TheTranslatorReachesTitlesPromptsAndButtons)
{
    STKBASTRANSLATOR();
    auto list = open(TINUNIT);
    EXPECT_EQ(list.title(), "Satuan");
    EXPECT_TRUE(list.visible("Cari:"));
    EXPECT_EQ(list.press("Tambah").title(), "Record akan ditambah");
}

TEST_F(Library, EachLineOfAColumnHeaderIsTranslated)
{
    struct GroupedList : ListDefinition {
        GroupedList() : ListDefinition{"Grouped"} {}
        // The translator has to take the header line by line, as the two lines together are not a
        // text of their own.
        List LIST{{INU->UnitID, "Unit\nUnit", "s5"}};
        Layout layout() override { return LIST; }
    };
    STKBASTRANSLATOR();
    auto window = open([] {
        ListProcedure<GroupedList> list{"Grouped"};
        list.rows(list.window().LIST, INU);
        list.run();
    });
    EXPECT_EQ(window.list().headers(), Texts{"Satuan\nSatuan"});
}

} // namespace
} // namespace stkbas
