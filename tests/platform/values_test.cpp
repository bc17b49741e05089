/*
 * Pins down how decimals calculate, how pictures parse and print typed text, and how sized fields
 * adjust or refuse values. The tests work on plain values and share no state. A picture case runs
 * both ways: the typed text is parsed, and a value that is accepted is formatted by the same
 * picture.
 */
#include "platform/tables/field.h"
#include "platform/values/picture.h"

#include <gtest/gtest.h>

namespace stkbas {
namespace {

TEST(Decimals, AreExactAndRoundHalfAwayFromZero)
{
    EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
    // The square is 10^30 - 2*10^11 + 10^-8, which has 38 significant digits, so a digit lost at
    // either end would show.
    EXPECT_EQ((999999999999999.9999_dec * 999999999999999.9999_dec).text(), "999999999999999999800000000000.00000001");
    EXPECT_EQ((Decimal{1} / 8).text(2), "0.13");
    EXPECT_EQ((Decimal{-1} / 8).text(2), "-0.13");
    EXPECT_EQ((Decimal{2} / 3).rounded(4), 0.6667_dec);
    EXPECT_EQ((-0.004_dec).text(2), "0.00");
    // whole() cuts toward zero; rounding down would give -8.
    EXPECT_EQ((-7.9_dec).whole(), -7);
    EXPECT_LT(-2.5_dec, -2);
    EXPECT_THROW(std::ignore = Decimal{1} / 0, std::domain_error);
}

TEST(Pictures, ShowWhatWasTypedOrRefuseIt)
{
    // Width is checked after rounding: under n5.2, 99.995 becomes 100.00, six characters for a
    // width of five, and is refused.
    const struct {
        const char* picture;
        const char* typed;
        const char* shown; // null when refused
    } cases[] = {
        {"@n-25.2", "-1234567.005", "-1,234,567.01"},
        {"n25.4", "1,250.5", "1,250.5000"},
        {"n25.4", "1,5", nullptr},
        {"n25.4", "-1", nullptr},
        {"n25.4", "1e3", nullptr},
        {"n25.4", "", "0.0000"},
        {"N-25.", "1234", "1,234"},
        {"n-14", "2026", "2026"},
        {"n5.2", "99.994", "99.99"},
        {"n5.2", "99.995", nullptr},
        {"D6-", "1/2/2026", "01-02-2026"},
        {"d6-", "29022024", "29-02-2024"},
        {"d6-", "29-02-2026", nullptr},
        {"d6-", " ", ""},
        {"@D10-", "2026.3.31", "2026-03-31"},
        {"d17", "31-12-99", "31/12/1999"},
        {"t4", "0", "00:00:00"},
        {"t7", "1430", "14:30"},
        {"t4", "24:00", nullptr},
        {"s3", "äöüß", "äöü"},
    };
    for (const auto& [text, typed, shown] : cases) {
        const Picture picture{text};
        const auto value = picture.parse(typed);
        EXPECT_EQ(value ? picture.format(*value) : "refused", shown ? shown : "refused") << text << ' ' << typed;
    }
}

TEST(Fields, KeepToTheirTypes)
{
    TextField text{4};
    text = "né  x";
    EXPECT_EQ(text, "né");

    DecimalField price{6, 2};
    price = 1.005_dec;
    EXPECT_EQ(price, 1.01_dec);
    // 9999.995 rounds to 10000.00, but (6, 2) leaves four digits before the point.
    EXPECT_FALSE(price.fits(9999.995_dec));

    const IntegerField small{16};
    EXPECT_TRUE(small.fits(32767));
    EXPECT_FALSE(small.fits(32768));
}

} // namespace
} // namespace stkbas
