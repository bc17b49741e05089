#include "gallery/gallery.h"

#include "frame/translations.h"
#include "stkbas/library.h"
#include "support/access_keys.h"
#include "support/driver.h"

#include <cstdlib>
#include <map>
#include <set>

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

/// Pairs of captions that the windows give as they stand, and that share an Alt key in English or in Indonesian,
/// where the table holds no translation that could part them. In a lookup the frame lets Alt+S pick.
const std::set<std::pair<std::string, std::string>> GivenClashes{
    {"&Change", "&Cancel"},
    {"&Change", "&Copy"},
    {"&Change", "&Copy Price Master"},
    {"&Change", "&Copy Sales Target"},
    {"&Change", "&Customer"},
    {"&Delete", "&Delete All"},
    {"&Delete", "&Download from Item"},
    {"&Delete", "Account &Details"},
    {"&Delete", "Lot &History"},
    {"&Insert", "&Invoice Discount"},
    {"&Insert", "&Item"},
    {"&Insert", "&Items"},
    {"&Print", "&Purchase"},
    {"&Sales", "&Search:"},
    {"&Sales Rep", "&Search:"},
    {"&Schedule", "&Search:"},
    {"&Search:", "&Close"},
    {"&Search:", "&Customer Statement"},
    {"&Search:", "&Select"},
    {"&Search:", "&Source"},
    {"&Search:", "&Standard Cost History"},
    {"&Search:", "&Supplier Statement"},
    {"&Select", "&Supplier Statement"},
};

/// Two controls in sight, or two tabs, must not answer to one Alt key, in either language. The English captions
/// tell what the Indonesian ones stand for, so this looks in English windows only.
void expectOwnAccessKeys(const Screen& window, const std::string& picture)
{
    if (inIndonesian())
        return;
    static const TRANSLATORCLASS indonesian = [] {
        TRANSLATORCLASS translator;
        translator.AddTranslation(LibraryTranslations);
        return translator;
    }();
    const Texts captions = window.captions();
    const auto given = [](const std::string& one, const std::string& other) {
        return GivenClashes.contains({one, other}) || GivenClashes.contains({other, one});
    };
    for (const bool translated : {false, true}) {
        std::map<char, Texts> holders;
        for (const std::string& caption : captions) {
            if (const char key = accessKey(translated ? indonesian.translate(caption) : caption))
                holders[key].push_back(caption);
        }
        for (const auto& [key, those] : holders) {
            for (auto one = those.begin(); one != those.end(); ++one) {
                for (auto other = one + 1; other != those.end(); ++other) {
                    if (!given(*one, *other))
                        ADD_FAILURE() << picture << (translated ? " in Indonesian" : "") << " gives Alt+" << key
                                      << " to both \"" << *one << "\" and \"" << *other << '"';
                }
            }
        }
    }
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
    expectOwnAccessKeys(window, GetParam());
    EXPECT_LE(window.size().first, ScreenWidth);
    EXPECT_LE(window.size().second, ScreenHeight);
    if (window.listCount() > 0) {
        EXPECT_FALSE(window.list().rows().empty()) << "The demo company has nothing to show here.";
    }
    for (int list = 0; list < window.listCount() && window.size().first < WidestWindow; ++list)
        EXPECT_FALSE(window.list(list).scrollsSideways()) << "The screen has room for all of list " << list;

    const Texts tabs = window.tabs();
    for (std::size_t at = 1; at < tabs.size(); ++at) {
        window.tab(tabs[at]).savePicture(fmt::format("{}-{}.png", path, at + 1));
        expectOwnAccessKeys(window, fmt::format("{}-{}", GetParam(), at + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Gallery, testing::ValuesIn(procedureNames()),
                         [](const auto& test) { return asIdentifier(test.param); });

} // namespace
} // namespace stkbas
