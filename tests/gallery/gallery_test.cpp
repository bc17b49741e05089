#include "gallery/gallery.h"

#include "stkbas/library.h"
#include "support/driver.h"

#include <cstdlib>

namespace stkbas {
namespace {

constexpr int ScreenWidth = 1366;
constexpr int WidestWindow = 1340;
constexpr int ScreenHeight = 768 - 70; // less a task bar and the window's own title

/// STKBAS_GALLERY_LANGUAGE=id takes the pictures in Indonesian, into gallery-id/.
bool inIndonesian()
{
    const char* const language = std::getenv("STKBAS_GALLERY_LANGUAGE");
    return language && std::string_view{language} == "id";
}

class Gallery : public WindowTest, public testing::WithParamInterface<std::string> {};

TEST_P(Gallery, OpensOnTheDemoCompany)
{
    const Sample sample = sampleOf(GetParam());
    if (!sample.open)
        return;

    if (inIndonesian())
        STKBASTRANSLATOR();
    Screen window = open(sample);
    ASSERT_FALSE(hasMessage());
    ASSERT_TRUE(window.isOpen());
    const std::string path =
        fmt::format("{}/{}/{}", STKBAS_BUILD_DIR, inIndonesian() ? "gallery-id" : "gallery", GetParam());
    window.savePicture(path + ".png");
    EXPECT_LE(window.size().first, ScreenWidth);
    EXPECT_LE(window.size().second, ScreenHeight);
    if (window.listCount() > 0) {
        EXPECT_FALSE(window.list().rows().empty()) << "The demo company has nothing to show here.";
    }
    for (int list = 0; list < window.listCount() && window.size().first < WidestWindow; ++list)
        EXPECT_FALSE(window.list(list).scrollsSideways()) << "The screen has room for all of list " << list;

    const Texts tabs = window.tabs();
    for (std::size_t at = 1; at < tabs.size(); ++at)
        window.tab(tabs[at]).savePicture(fmt::format("{}-{}.png", path, at + 1));
}

INSTANTIATE_TEST_SUITE_P(Every, Gallery, testing::ValuesIn(procedureNames()),
                         [](const auto& test) { return asIdentifier(test.param); });

} // namespace
} // namespace stkbas
