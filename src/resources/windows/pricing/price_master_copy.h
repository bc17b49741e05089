/*
 * Declares the dialog that copies a price master to another price ID and version. The upper part
 * names source and target, the radios choose between changing prices by percentage or by amount,
 * and each way has its own group of controls. Invoice discounts get separate factors, and four
 * ranges narrow the items down. The values sit in the dialog's own fields instead of a record
 * buffer, so they must be set before it opens and read back from it.
 */
#pragma once

#include "frame/dialog.h"
#include "resources/windows/pricing/discount_controls.h"

namespace stkbas {

// MODE offers only the values 1 and 2; Unchanged, 0, has no radio button and matches neither.
enum class PriceCopyMode { Unchanged = 0, Percentage = 1, Amount = 2 };

struct PriceMasterCopyDialog : DialogDefinition {
    PriceMasterCopyDialog() : DialogDefinition{"Copy Price Master"} {}

    // Members are built in the order of their declaration, so id has to stay above ID, which is
    // bound to it.
    struct RangeEnd {
        explicit RangeEnd(std::string prompt) : ID{id, std::move(prompt), "n-14"} {}

        IntegerField id;
        Value atOpening;
        Entry ID;
        Button LOOKUP{"..."};
    };
    // Both ends have the same make-up and differ in their prompts; row() sets them side by side,
    // each followed by its lookup button.
    struct Range {
        Range(std::string fromPrompt, std::string toPrompt) : from{std::move(fromPrompt)}, to{std::move(toPrompt)} {}

        Layout row() { return Row{from.ID, from.LOOKUP, to.ID, to.LOOKUP}; }

        RangeEnd from;
        RangeEnd to;
    };

    TextField fromPrice{10};
    IntegerField fromVersion;
    TextField toPrice{10};
    IntegerField toVersion;
    IntegerField mode;
    TextField unit{5};
    TextField currency{3};
    DecimalField minimalQty{19, 4};
    DecimalField newPrice{19, 4};
    DecimalField lowestPrice;
    DecimalField highestPrice;
    IntegerField overwrite;

    Display FROMPRICEID{fromPrice, "From:", "s10"};
    // Has no caption, as the grid's "Version No" heading names the column.
    Display FROMVERSIONNO{fromVersion, "n-14", {.width = 10}};
    Entry TOPRICEID{toPrice, "To:", "s10"};
    Entry TOVERSIONNO{toVersion, "", "n-14", {.width = 10}};
    Radios MODE{mode, "", {{"Use Percentage", PriceCopyMode::Percentage}, {"Use Amount", PriceCopyMode::Amount}}};

    // Shares its title with BYAMOUNT, beside which it is placed: the one goes with the percentage
    // mode, the other with the amount mode.
    Group BYPERCENTAGE{"  Price List  "};
    PriceFormula formula{"Price Formula Factor:"};

    Group BYAMOUNT{"  Price List  "};
    Drop UNITID{unit, "Unit ID:"};
    Drop CURRENCYID{currency, "Currency ID:"};
    Entry MINIMALQTY{minimalQty, "Minimal Qty:", "n-21.2"};
    Entry NEWPRICE{newPrice, "New price (amount):", "n-25.4"};
    Display LOWESTPRICE{lowestPrice, "Old price (amount):", "n-25.4"};
    // The dash is the caption, so the two displays read as one span of old prices, from lowest to
    // highest.
    Display HIGHESTPRICE{highestPrice, "–", "n-25.4"};

    Group INVOICEDISCOUNT{"  Invoice Discount : Formula Factor  "};
    DiscountFactors factors{"n-10.2"};
    CheckBox OVERWRITE{overwrite, "&Overwrite destination price master?"};

    // The rows of all four ranges go into one grid, which keeps their entries aligned.
    Range groups{"From Group:", "To Group:"};
    Range categories{"From Category:", "To Category:"};
    Range brands{"From Brand:", "To Brand:"};
    Range models{"From Model:", "To Model:"};

    Layout layout() override
    {
        return Stack{
            Row{Grid{Row{"", Heading{"Price ID"}, Heading{"Version No"}}, Row{FROMPRICEID, FROMVERSIONNO},
                     Row{TOPRICEID, TOVERSIONNO}},
                Stretch{}},
            MODE,
            Row{BYPERCENTAGE(Fields{Row{formula.FACTOR, "%"}, formula.ROUNDING}),
                BYAMOUNT(Fields{Row{UNITID, CURRENCYID}, MINIMALQTY, NEWPRICE, Row{LOWESTPRICE, HIGHESTPRICE}})},
            INVOICEDISCOUNT(factors.fields()),
            OVERWRITE,
            Box{"  Filter Item  ", Row{Grid{groups.row(), categories.row(), brands.row(), models.row()}, Stretch{}}},
        };
    }
};

} // namespace stkbas
