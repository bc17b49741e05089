#include "gallery/gallery.h"

#include "stkbas/catalogue.h"
#include "support/driver.h"

#include <algorithm>
#include <set>

namespace stkbas {
namespace {

constexpr int ScreenWidth = 1366;
constexpr int ScreenHeight = 768 - 70; // less a task bar and the window's own title

std::map<std::string, Sample>& samples()
{
    static std::map<std::string, Sample> all;
    return all;
}

const Samples entryPoints{{"STKBAS:INIT"}, {"STKBAS:KILL"}, {"STKBASTRANSLATOR"}};

class Gallery : public WindowTest, public testing::WithParamInterface<std::string> {};

TEST_P(Gallery, OpensOnTheDemoCompany)
{
    const Export* procedure = findExport(GetParam());
    const auto given = samples().find(GetParam());
    ASSERT_TRUE(given != samples().end() || procedure->menu != Menu::None) << "It is in no menu and has no sample.";
    const Sample sample = given != samples().end() ? given->second : Sample{{}, procedure->open, procedure->request};
    if (!sample.open)
        return;

    Screen window = open(
        [&] {
            sample.prepare();
            sample.open();
        },
        sample.request);
    ASSERT_FALSE(hasMessage());
    ASSERT_TRUE(window.isOpen());
    const std::string path = fmt::format("{}/gallery/{}", STKBAS_BUILD_DIR, GetParam());
    window.savePicture(path + ".png");
    EXPECT_LE(window.size().first, ScreenWidth);
    EXPECT_LE(window.size().second, ScreenHeight);
    if (window.listCount() > 0) {
        EXPECT_FALSE(window.list().rows().empty()) << "The demo company has nothing to show here.";
    }

    const Texts tabs = window.tabs();
    for (std::size_t at = 1; at < tabs.size(); ++at)
        window.tab(tabs[at]).savePicture(fmt::format("{}-{}.png", path, at + 1));
}

/// The exports, and the windows of the siblings that have a sample.
std::set<std::string> procedureNames()
{
    std::set<std::string> names;
    for (const Export& procedure : allExports())
        names.insert(procedure.name);
    for (const auto& [name, sample] : samples())
        names.insert(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Every, Gallery, testing::ValuesIn(procedureNames()), [](const auto& test) {
    std::string name = test.param;
    std::ranges::replace(name, ':', '_');
    return name;
});

} // namespace

Samples::Samples(std::initializer_list<Sample> given)
{
    for (const Sample& sample : given)
        samples().emplace(sample.name, sample);
}

} // namespace stkbas
