/*
 * Provides a block of read-only boxes that a window with a list of items can place beside it to
 * show the selected item. The displays are bound to the buffers of the item and of its related
 * tables, so they follow whatever row the list reads into them. For that, describe() has to be
 * called while the window is being set up: it adds the joins to the list's query and registers the
 * handler that fetches the captions of the hierarchies. The layouts come in two parts, so a window
 * can place grouping and units apart from the prices.
 */
#pragma once

#include "frame/classifying.h"
#include "frame/list.h"
#include "records/classification.h"
#include "records/items.h"
#include "records/ledger.h"
#include "records/stores.h"

namespace stkbas {

/// The boxes beside a list of items, which show the selected one.
struct ItemPanel {
    // Widths that keep the boxes in line: Name for descriptions, Figure for weight, volume and
    // prices.
    static constexpr int Name = 31;
    static constexpr int Figure = 12;

    // The prompts of these four are the captions of the hierarchies.
    Display INI24_DESCRIPTION{INI24->Description, "s100", {.width = Name}};
    Display INI25_DESCRIPTION{INI25->Description, "s100", {.width = Name}};
    Display INI17_DESCRIPTION{INI17->Description, "s100", {.width = Name}};
    Display INI23_DESCRIPTION{INI23->Description, "s100", {.width = Name}};
    // Shows the code itself and not a description, so describe() joins no table for the class.
    Display INI26_CLASSID{INI26->ClassID, "Class ID", "s10", {.width = Name}};
    Display ING_DESCRIPTION{ING->Description, "GL group", "s40", {.width = Name}};
    Display INT3_DESCRIPTION{INT3->Description, "Tax group", "s25", {.width = Name}};

    Display INU2_DESCRIPTION{INU2->Description, "Unit set ID ", "s25", {.width = 26}};
    Display INI26_INVENTORY_UNIT{INI26->Inventory_Unit, "Inventory unit", "s5"};
    Display INI26_UNIT2{INI26->Unit2, "Secondary unit", "s5"};
    Display INI26_STORAGE_UNIT{INI26->Storage_Unit, "Storage unit", "s5"};
    Display INI26_WEIGHT{INI26->Weight, "Weight", "n25.4", {.width = Figure}};
    // Has no prompt because it stands on the same row as the weight, whose prompt serves both. The
    // units of volume and the two prices follow the same pattern.
    Display INI26_WEIGHT_UNIT{INI26->Weight_Unit, "s5"};
    Display INI26_LENGTH_{INI26->Length_, "L x W x H", "n25.2", {.width = 5}};
    Display INI26_WIDTH_{INI26->Width_, "n25.2", {.width = 5}};
    Display INI26_HEIGHT{INI26->Height, "n25.2", {.width = 5}};
    Display INI26_DIM_UNIT{INI26->Dim_Unit, "Dimension Unit", "s5"};
    Display INI26_VOLUME{INI26->Volume, "Volume ", "n25.4", {.width = Figure}};
    Display INI26_VOLUME_UNIT{INI26->Volume_Unit, "s5"};

    // The sales and purchase groups are members, unlike the boxes built inside groupingAndUnit(),
    // so a window can address them after the layout is made.
    Group GROUP3{"Sales Info"};
    Display INI26_SALES_UNIT{INI26->Sales_Unit, "Sales unit", "s5", {.width = 4}};
    Display INI26_SALES_CCY{INI26->Sales_Ccy, "Price", "s3"};
    Display INI26_SALES_PRICE{INI26->Sales_Price, "n25.2", {.width = Figure}};

    Group GROUP4{"Purchase Info"};
    Display INI26_PURCHASE_UNIT{INI26->Purchase_Unit, "Purchase unit", "s5", {.width = 4}};
    Display INI26_PURCHASE_CCY{INI26->Purchase_Ccy, "Price", "s3"};
    Display INI26_PURCHASE_PRICE{INI26->Purchase_Price, "n25.2", {.width = Figure}};

    /// Has a list of items read what the boxes show.
    void describe(Procedure& window, SqlList& items)
    {
        // Each join pairs a table with the column of the item that refers to it. A description
        // added to the boxes from another table needs its join here as well, or its buffer is not
        // filled along with the list.
        items.join(INT3, {INI26->Tax_GroupID})
            .join(ING, {INI26->GL_GroupID})
            .join(INU2, {INI26->UnitSetID})
            .join(INI24, {INI26->ItemGroupID})
            .join(INI23, {INI26->ItemModelID})
            .join(INI25, {INI26->ItemCategoryID})
            .join(INI17, {INI26->ItemBrandID});
        // The handler keeps a pointer to this panel, so the panel must stay in place and outlive
        // the window's opening.
        window.onOpen([this] {
            // The condition holds for every row, so the captions rely on INT5 being a set-up table
            // with a single row.
            INT5->fetchWhere(sql("true"));
            // Each caption must go to the display of the table joined on the matching column:
            // Group0 to INI24, Category to INI25, Brand to INI17 and Model to INI23.
            INI24_DESCRIPTION.setText(captionAsPrompt(INT5->Group0));
            INI25_DESCRIPTION.setText(captionAsPrompt(INT5->Category));
            INI17_DESCRIPTION.setText(captionAsPrompt(INT5->Brand));
            INI23_DESCRIPTION.setText(captionAsPrompt(INT5->Model));
        });
    }

    Layout groupingAndUnit()
    {
        const Box grouping{"Grouping", Fields{INI24_DESCRIPTION, INI25_DESCRIPTION, INI17_DESCRIPTION,
                                              INI23_DESCRIPTION, INI26_CLASSID, ING_DESCRIPTION, INT3_DESCRIPTION}};
        const Box unit{"Unit",
                       Fields{INU2_DESCRIPTION, INI26_INVENTORY_UNIT, Row{INI26_UNIT2, Stretch{}, INI26_STORAGE_UNIT},
                              Row{INI26_WEIGHT, INI26_WEIGHT_UNIT},
                              Row{INI26_LENGTH_, "x", INI26_WIDTH_, "x", INI26_HEIGHT}, INI26_DIM_UNIT,
                              Row{INI26_VOLUME, INI26_VOLUME_UNIT}}};
        return Stack{grouping, unit};
    }

    Layout prices()
    {
        return Stack{GROUP3(Row{INI26_SALES_UNIT, Stretch{}, INI26_SALES_CCY, INI26_SALES_PRICE}), Stretch{},
                     GROUP4(Row{INI26_PURCHASE_UNIT, Stretch{}, INI26_PURCHASE_CCY, INI26_PURCHASE_PRICE})};
    }
};

} // namespace stkbas
