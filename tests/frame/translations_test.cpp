/*
 * Pins down the packed table of English and Indonesian texts and the way captions are looked up in
 * it. The first tests unpack the whole table and compare its counts, places and access keys with
 * fixed values, so a pair that is added, lost or moved shows up here. The later ones give a
 * translator a few pairs of their own, to show which pair wins. The last one cuts a tiny block at
 * various sizes.
 */
#include "frame/translations.h"

#include "support/access_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace stkbas {
namespace {

TEST(Translations, TheBlockKeepsItsSizeAndCounts)
{
    EXPECT_EQ(LibraryTranslations.size(), 26'244u);
    const auto pairs = unpack(LibraryTranslations);
    EXPECT_EQ(pairs.size(), 899u);

    std::map<std::string, int> occurrences;
    std::size_t longestEnglish = 0;
    std::size_t longestIndonesian = 0;
    for (const auto& [english, indonesian] : pairs) {
        ++occurrences[english];
        longestEnglish = std::max(longestEnglish, english.size());
        longestIndonesian = std::max(longestIndonesian, indonesian.size());
        // Limits both texts to printable ASCII, from the blank to the tilde.
        EXPECT_TRUE(std::ranges::all_of(english + indonesian, [](char c) { return c >= ' ' && c <= '~'; })) << english;
    }
    EXPECT_EQ(longestEnglish, 84u);
    EXPECT_EQ(longestIndonesian, 90u);
    EXPECT_EQ(std::ranges::count(pairs, "", &Translation::indonesian), 107);
    // Counts the English texts that occur more than once, not their pairs: "Unit", at 7, 806 and
    // 807, adds one to the 16.
    EXPECT_EQ(std::ranges::count_if(occurrences, [](const auto& text) { return text.second > 1; }), 16);
}

TEST(Translations, ThePairsKeepTheirPlaces)
{
    auto pairs = unpack(LibraryTranslations);
    const std::map<std::size_t, Translation> known{
        {1, {"From Operation No:", "Dari No Operasi:"}},
        {5, {"Tax Group", "Kel. Pajak"}},
        {7, {"Unit", "Satuan"}},
        {16, {"IN", "MASUK"}},
        {18, {" Negative", " Negatif"}},
        {21, {"  From", "  Dari"}},
        {29, {"&Accounting Period", " Periode Akuntansi"}},
        {31, {"&Alts", ""}},
        {37, {"&Change", "&Ubah"}},
        {63, {"&Insert", "&Tambah"}},
        {93, {"&Search:", "&Cari:"}},
        {356, {"E&xit", "Keluar"}},
        {440, {"IN", "Masuk"}},
        {466, {"Item Balance for A (AAA) Period# 40", ""}},
        {478, {"Item ID", "Kode Barang"}},
        {492, {"Items", "Barang"}},
        {533, {"Net Stock", "Persediaan Netto"}},
        {639, {"Record Will Be Added", "Record akan ditambah"}},
        {641, {"Record Will Be Changed", "Record akan diubah"}},
        {721, {"Sort By:", "Urutkan"}},
        {806, {"Unit", "Sat."}},
        {807, {"Unit", "Sat."}},
        {894, {"s50", ""}},
        {897, {"validity to", "berlaku s/d"}},
        {899, {"x", ""}},
    };
    // The numbers count from 1 and the vector from 0, so pair 7 is read at index 6.
    for (const auto& [number, pair] : known) {
        EXPECT_EQ(pairs.at(number - 1).english, pair.english) << number;
        EXPECT_EQ(pairs.at(number - 1).indonesian, pair.indonesian) << number;
    }

    // All but the first 18 are sorted, except that "validity from" follows "validity to".
    std::swap(pairs.at(896), pairs.at(897));
    // Index 18 is pair 19, and the swapped indexes 896 and 897 are pairs 897 and 898. Equal
    // neighbours, such as "Unit" at 806 and 807, still count as sorted.
    EXPECT_TRUE(std::ranges::is_sorted(std::span{pairs}.subspan(18), {}, &Translation::english));
}

TEST(Translations, AnAccessKeyStaysInIndonesian)
{
    // The two that the table is known to give without one.
    const std::set<std::string> keyless{"&Accounting Period", "E&xit"};
    for (const auto& [english, indonesian] : unpack(LibraryTranslations)) {
        // A pair without an Indonesian text, such as "&Alts", has no key to keep and is passed
        // over.
        if (accessKey(english) && !indonesian.empty() && !keyless.contains(english)) {
            EXPECT_NE(accessKey(indonesian), 0) << english << " -> " << indonesian;
        }
    }
}

TEST(Translations, BlanksAroundATextNeedNoPairOfTheirOwn)
{
    TRANSLATORCLASS translator;
    // "Negative" has a different translation with and without its blank, which shows which pair
    // answered: the exact text wins, and only "  Negative " falls back to the trimmed one and gets
    // its own blanks put back.
    const Translation pairs[] = {{"Version No:", "No Versi:"}, {" Negative", " Negatif"}, {"Negative", "Minus"}};
    translator.AddTranslation(pairs);
    EXPECT_EQ(translator.translate("Version No: "), "No Versi: ");
    EXPECT_EQ(translator.translate(" Negative"), " Negatif");
    EXPECT_EQ(translator.translate("  Negative "), "  Minus ");
    EXPECT_EQ(translator.translate(" Positive"), " Positive");
    EXPECT_EQ(translator.translate("  "), "  ");
}

TEST(Translations, ACaptionWithoutAnAccessKeyTakesThePairOfTheSameCaptionWithOne)
{
    TRANSLATORCLASS translator;
    // "Exit" has a pair of its own, which goes before the one of "E&xit". "S&earch:" marks another
    // letter than "&Search:" and so stays untranslated. The doubled ampersand is a literal one and
    // must survive when the key's mark is dropped.
    const Translation pairs[] = {
        {"&Search:", "&Cari:"}, {"Weight && &Dimension", "Berat && &Dimensi"}, {"E&xit", "Keluar"}, {"Exit", "Tutup"}};
    translator.AddTranslation(pairs);
    const std::pair<const char*, const char*> cases[] = {
        {"Search:", "Cari:"},     {"&Search:", "&Cari:"},
        {" Search: ", " Cari: "}, {"Weight && Dimension", "Berat && Dimensi"},
        {"Exit", "Tutup"},        {"S&earch:", "S&earch:"},
    };
    for (const auto& [english, indonesian] : cases)
        EXPECT_EQ(translator.translate(english), indonesian) << english;
}

TEST(Translations, ABlockMustEndWithItsLastPair)
{
    const unsigned char bytes[] = {1, 0, 2, 'N', 'o', 0, 0};
    const TRANSLATORGROUP block{bytes};
    EXPECT_EQ(unpack(block.first(6)).at(0).english, "No");
    // The first 6 bytes are one whole pair. The smaller sizes cut it short and 7 leaves a byte
    // over, and either must throw.
    for (const std::size_t size : {0, 1, 4, 5, 7})
        EXPECT_THROW(unpack(block.first(size)), std::length_error) << size;
}

} // namespace
} // namespace stkbas
