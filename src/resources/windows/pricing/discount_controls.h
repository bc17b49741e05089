#pragma once

#include "platform/runtime/layout.h"
#include "platform/tables/globals.h"

#include <array>

/// Controls that several pricing windows have.
namespace stkbas {

/// Five discounts, each taken of what the one before has left; or a factor for each of them.
struct FivePercentages {
    FivePercentages(std::string prompt, const std::array<Field*, 5>& fields, const Picture& picture)
        : entries{Entry{*fields[0], std::move(prompt), picture}, Entry{*fields[1], "", picture},
                  Entry{*fields[2], "", picture}, Entry{*fields[3], "", picture}, Entry{*fields[4], "", picture}}
    {}

    Layout row() { return Row{entries[0], entries[1], entries[2], entries[3], entries[4], "%"}; }

    std::array<Entry, 5> entries;
};

/// What a copy adds to the invoice discounts.
struct DiscountFactors {
    explicit DiscountFactors(const Picture& percentPicture)
        : PERCENTAGES{"Percentage Discount:", {&first, &second, &third, &fourth, &fifth}, percentPicture}
    {}

    DecimalField first, second, third, fourth, fifth;
    DecimalField amount{19, 4};

    FivePercentages PERCENTAGES;
    Display CCY1{GLO->CCY1, "Discount Amount:", "s3"};
    Entry AMOUNT{amount, "", "n-25.2"};

    Layout fields() { return Fields{PERCENTAGES.row(), Row{CCY1, AMOUNT}}; }
    /// The six of them, in the order in which the copy routines take them.
    Sql arguments() const { return sql("{}, {}, {}, {}, {}, {}", first, second, third, fourth, fifth, amount); }
};

/// What a copy does to the prices.
struct PriceFormula {
    explicit PriceFormula(std::string prompt) : FACTOR{percent, std::move(prompt), "n-10.2"} { reset(); }

    void reset()
    {
        percent.clear();
        step.set(ROUNDING.choices.front().value);
    }

    DecimalField percent;
    DecimalField step;

    Entry FACTOR;
    Drop ROUNDING{step,
                  "Rounding",
                  {{"No Round", 0.0001_dec},
                   {"100", 100_dec},
                   {"10", 10_dec},
                   {"1", 1_dec},
                   {"0.1", 0.1_dec},
                   {"0.01", 0.01_dec},
                   {"0.001", 0.001_dec}}};
};

/// Of a dialog that copies from one term of payment to another.
struct TermCopyControls {
    explicit TermCopyControls(const Field& source) : FROM{source, "From TOP ID:", "s10"} { overwrite = 1; }

    TextField target{10};
    IntegerField overwrite;

    Display FROM;
    Drop TO{target, "To TOP ID:", {}, {.required = true}};
    CheckBox OVERWRITE{overwrite, "Overwrite if exist?"};
};

} // namespace stkbas
