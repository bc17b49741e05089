/*
 * Checks that a user's rights, granted as a bit mask per window, decide whether the window opens
 * and which of its actions can be reached. The tests grant a mask, sign on as CLERK and try
 * buttons, keys and list picks. They also change the mask while a window is open, and through the
 * rights editor.
 */
#include "platform/access/rights.h"
#include "stkbas/stores.h"
#include "support/driver.h"

namespace stkbas {
namespace {

struct Rights : WindowTest {};

TEST_F(Rights, WithoutAccessAWindowDoesNotOpen)
{
    grant("CLERK", "TINUnit", 0b11110);
    signOn("CLERK");
    open(TINUNIT);
    EXPECT_EQ(message().caption, "Access Restricted");
    EXPECT_EQ(response(), ResponseCancelled);
}

TEST_F(Rights, AnActionWithoutItsRightCannotBeReachedInAnyWay)
{
    signOn("CLERK");
    auto window = open(TINUNIT);
    for (const char* action : {"Insert", "Change", "Delete"}) {
        EXPECT_FALSE(window.enabled(action)) << action;
        EXPECT_FALSE(window.enabled({action, 1})) << "the toolbar's " << action;
    }
    EXPECT_FALSE(window.visible("Print"));
    EXPECT_EQ(window.list().menu(), Texts{});
    window.list().key("Ins, Del, Return").pick("KG");
    EXPECT_EQ(window.top().title(), "Unit");
    window.key("Ctrl+F8");
    EXPECT_EQ(message().text, "Only a supervisor can change access rights.");
}

TEST_F(Rights, AChangeOfRightsTakesEffectInAnOpenWindow)
{
    signOn("CLERK");
    auto window = open(TINUNIT);
    open(TINUNITSET);
    grant("CLERK", "TINUnit", 0b10011);
    window.list().key("Home");
    EXPECT_TRUE(window.visible("Print"));
    window.press({"Insert", 1}).cancel();

    grant("CLERK", "TINUnit", 0b1);
    // No key comes between the grant and this press, so the press itself must notice the loss: the
    // title stays that of the list, as no form opens, and the button is disabled afterwards.
    EXPECT_EQ(window.press("Insert").title(), "Unit");
    EXPECT_FALSE(window.enabled("Insert"));
}

TEST_F(Rights, TheEditorKeepsTheBitsThatItWasNotShown)
{
    // This mask has bits 31, 8, 2 and 0. Unchecking Change clears bit 2 and checking Print sets
    // bit 4, which gives 0x8000'0111 with bits 31 and 8 untouched.
    grant("CLERK", "TINUnit", 0x8000'0105);
    auto editor = open(TINUNIT).key("Ctrl+F8").top();
    EXPECT_TRUE(editor.checked("Change"));
    editor.check("Change", false).check("Print");
    editor.savePicture(STKBAS_BUILD_DIR "/gallery/rights-editor.png");
    editor.ok();
    Thread::endAll();
    signOn("CLERK");
    EXPECT_EQ(ds_Allowed("TINUnit"), 0x8000'0111);
}

} // namespace
} // namespace stkbas
