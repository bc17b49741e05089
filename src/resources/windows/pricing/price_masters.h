/*
 * Describes a browse window and an edit form for price masters, both working on the INP3 record
 * buffer. Each control is a member bound to one INP3 field when the window is built, and layout()
 * then arranges those members, so a new control has to be declared and also placed there. In the
 * browse, the Sales and Purchase tabs hold no controls of their own; a single list and its button
 * column stand beneath them, and the layout itself does no filtering by side.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/price_masters.h"
#include "resources/windows/pricing/codes.h"

namespace stkbas {

struct PriceMasterList : ListDefinition {
    // LIST has an initializer in the class, so it is already built when this body runs. The column
    // is found by its field, not by position, so columns can be reordered freely as long as
    // MixItemBonus stays among them. Its heading is only "M", hence the tip.
    PriceMasterList() : ListDefinition{"Price Master "} { LIST.column(INP3->MixItemBonus).tip = "Mix Item Bonus"; }

    Page SALES{"&Sales"};
    Page PURCHASE{"&Purchase"};
    List LIST{
        {INP3->Hold_, "H", IconName{"cross"}},     {INP3->MixItemBonus, "M", IconName{"select"}},
        {INP3->PriceID, "Price ID", "s10"},        {INP3->VersionNo, "Version No", "n-14"},
        {INP3->Description, "Description", "s25"}, {INP3->FromDate, "From Date", "d6-"},
        {INP3->ToDate, "To Date", "d6-"},
    };
    Button PRICELIST{"Price &List"};
    Button INVOICEDISCOUNT{"&Invoice Discount"};
    Button GIFTKIT{"Mix Item Bonus"};
    Button COPY{"&Copy Price Master"};
    Button DOWNLOAD{"&Download from Item"};

    Layout layout() override
    {
        return Stack{Tabs{SALES, PURCHASE},
                     Row{LIST, Stack{PRICELIST, INVOICEDISCOUNT, GIFTKIT, Line{}, COPY, DOWNLOAD, Stretch{}}}};
    }
};

struct PriceMasterForm : FormDefinition {
    Entry INP3_PRICEID{INP3->PriceID, "Price ID:", "s10"};
    Entry INP3_VERSIONNO{INP3->VersionNo, "Version No:", "n-14", {.width = 10}};
    // The captions are only what the user sees; picking "Purchase" puts PurchaseSide into
    // INP3->SP.
    Drop INP3_SP{INP3->SP,
                 "Sales/Purchase:",
                 {{"Sales", SalesSide}, {"Purchase", PurchaseSide}},
                 {.tip = "Sales or Purchase Price"}};
    Entry INP3_DESCRIPTION{INP3->Description, "Description:", "s25"};
    Entry INP3_FROMDATE{INP3->FromDate, "From Date:", "d6-", {.tip = "Validity from"}};
    Entry INP3_TODATE{INP3->ToDate, "To Date:", "d6-", {.tip = "validity to"}};
    // One RegisterDate value is shown by two controls, this one with a date picture and the next
    // with a time picture. The layout puts them in one row so that they read as a single stamp.
    Display INP3_REGISTERDATE_DATE{INP3->RegisterDate, "Register Date:", "d6-"};
    Display INP3_REGISTERDATE_TIME{INP3->RegisterDate, "t4"};
    TextBox INP3_NOTE{INP3->Note, "Note:", {.lines = 3}};
    CheckBox INP3_SOMAXDISCPL{INP3->SOMaxDiscPL, "SO max discount = Discount in price master"};
    CheckBox INP3_USECONTROLQTY{INP3->UseControlQty, "Use Invoice Discount based on Control Qty instead off Amount"};
    Group MODE{"Mix Item Bonus"};
    // Exactly one of the four modes is stored in MixItemBonus, and the lines option matches the
    // number of choices. The doubled ampersand in the last caption shows as one, since a single
    // one marks the access key, as in "Price &List".
    Radios INP3_MIXITEMBONUS{INP3->MixItemBonus,
                             "",
                             {{"None", BonusMode::None},
                              {"Mix Item Bonus instead of Gift and Invoice Discount", BonusMode::MixItemBonus},
                              {"Only Item Bonus and Invoice Discount instead of Gift", BonusMode::ItemBonusOnly},
                              {"Use Override Line Discount 5 && Invoice Discount", BonusMode::OverrideDiscount5}},
                             {.lines = 4}};
    CheckBox INP3_HOLD_{INP3->Hold_, "Hold ", {.tip = "If True=do not use this price list"}};

    Layout layout() override
    {
        return Tab{"Price Master",
                   Stack{Fields{INP3_PRICEID, INP3_VERSIONNO, INP3_SP, INP3_DESCRIPTION, INP3_FROMDATE, INP3_TODATE,
                                Row{INP3_REGISTERDATE_DATE, INP3_REGISTERDATE_TIME}, INP3_NOTE},
                         INP3_SOMAXDISCPL, INP3_USECONTROLQTY, MODE(INP3_MIXITEMBONUS), INP3_HOLD_}};
    }
};

} // namespace stkbas
