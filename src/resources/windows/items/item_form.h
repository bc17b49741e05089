/*
 * Defines the form for one item, spread over six tabs. Almost all controls are bound directly to
 * the columns of the INI26 buffer, so what the user enters lands in the record there; the
 * exceptions are descriptions and codes looked up elsewhere and a currency from QWS. Three small
 * nested types build the rows that recur: a code with lookup and description, an attribute, and a
 * price. The method layout() puts the tabs together from private helpers, one per tab, and wraps
 * each tab's content in a group of its own.
 */
#pragma once

#include "frame/form.h"
#include "records/items.h"
#include "records/suite.h"

#include <array>

namespace stkbas {

struct ItemFormWindow : FormDefinition {
    ItemFormWindow() : FormDefinition{"Update INItem file"} {}

    /// A code with its lookup button, and the description of the row that it names.
    struct Code {
        // Only the field, prompt and picture vary. The width is fixed, so the codes line up when
        // several rows stand below each other.
        Code(Field& field, std::string prompt, Picture picture)
            : entry{field, std::move(prompt), picture, {.width = 10}}
        {}

        // The row is wrapped in the group, so code, button and description can be addressed
        // together through "all".
        Layout row() { return all(Row{entry, button, shown}); }

        // Not a column of the item: it has to be filled from the row that the code names, both
        // when the form opens and when the code changes. It stands before shown, which is bound to
        // it.
        TextField description{100};
        Group all;
        Entry entry;
        Button button{"..."};
        Display shown{description, "s100", {.width = 64}};
    };

    /// One of the four attributes. Its prompt is its caption in the set-up.
    struct Attribute {
        // The prompt starts out empty and has to be set before the form is shown, or the entry
        // stands without a label.
        explicit Attribute(Field& field) : entry{field, "", "s25", {.width = 24}} {}

        Layout row() { return all(Row{entry, button}); }

        Group all;
        Entry entry;
        Button button{"..."};
    };

    /// A price in a currency, per unit.
    struct Price {
        // The prompt goes to the currency, the first control of the row; amount and unit get empty
        // ones, so the row reads as a single line.
        Price(std::string prompt, Field& currencyId, Field& amount, Field& unitId)
            : currency{currencyId, std::move(prompt)}, price{amount, "", pricePicture("n25.4")}, unit{unitId, ""}
        {}

        // Both unit controls stand behind the slash, the fixed secondary unit and the unit that
        // can be chosen. Because they are separate members, the form's code can show the one that
        // fits.
        Layout row() { return all(Row{currency, price, "/", secondaryUnit, unit}); }

        Group all;
        Drop currency;
        Entry price;
        // Bound to the item's Unit2 for purchase and sales alike, unlike the unit next to it,
        // which is a column of its own for each price.
        Display secondaryUnit{INI26->Unit2, "s5"};
        Drop unit;
    };

    static constexpr int Number = 14;

    // Each tab has such a group around its content, so a whole tab can be handled at once without
    // naming its controls.
    Group GROUP7_ID;
    Entry INI26_ITEMID{INI26->ItemID, "Item ID:", "s30"};
    CheckBox INI26_BLOCKED{INI26->Blocked, "Blocked"};
    Entry INI26_BARCODE{INI26->BARCODE, "Barcode:", "s30"};
    CheckBox INI26_OBSOLETE{INI26->OBSOLETE, "Obsolete"};
    Entry INI26_OLD_ID{INI26->Old_ID, "Old ID:", "s30"};
    Entry INI26_DESCRIPTION{INI26->Description, "Description:", "s250", {.width = 100}};
    Entry INI26_CUST_ITEMID{INI26->Cust_ItemID, "Customers Item ID:", "s30", {.width = 28}};
    Entry INI26_CUST_DESC{INI26->Cust_Desc, "Customers Description:", "s50", {.width = 28}};
    Entry INI26_SUPP_ITEMID{INI26->Supp_ItemID, "Suppliers Item ID:", "s30", {.width = 28}};
    Entry INI26_SUPP_DESC{INI26->Supp_Desc, "Supplier Description:", "s50", {.width = 28}};
    // The empty braces mean that no choices are given here; they have to be supplied before the
    // list can be dropped down. In this form only INI26_MASTER_ brings its choices along.
    Drop INI26_ITEMTYPE{INI26->ItemType, "Item Type:", {}, {.width = Number}};
    Drop INI26_LOT_{INI26->Lot_, "Lot:", {}, {.width = Number}};
    Drop INI26_VALUEMTD{INI26->ValueMtd, "Valuation Method:", {}, {.width = Number}};
    CheckBox INI26_USESPECIALIDENTITEM_{INI26->USESPECIALIDENTITEM_, "Use Special Identification"};
    Group ATTRIBUTES{"Attributes"};
    // The order is size, color, material, motif. Code that sets the prompts or handles the buttons
    // by index depends on it, as does identity().
    std::array<Attribute, 4> attributes{Attribute{INI26->SIZE_}, Attribute{INI26->COLOR}, Attribute{INI26->MATERIAL},
                                        Attribute{INI26->MOTIF}};

    Group GROUP8_GROUPING;
    // Encloses the four rows together with their heading and closing line, so no stray heading
    // remains if the group is hidden.
    Group HIERARCHIES;
    // The order is group, category, brand, model, and grouping() places the rows by these indexes.
    // Their codes are numbers, hence the numeric picture, while the codes of class and GL group
    // below are text.
    std::array<Code, 4> hierarchies{
        Code{INI26->ItemGroupID, "Group ID:", "n-14"}, Code{INI26->ItemCategoryID, "Category:", "n-14"},
        Code{INI26->ItemBrandID, "Brand:", "n-14"}, Code{INI26->ItemModelID, "Model:", "n-14"}};
    Code INI26_CLASSID{INI26->ClassID, "Class ID:", "s10"};
    Code INI26_GL_GROUPID{INI26->GL_GroupID, "GL Group:", "s10"};
    Drop TAXGROUP_{INI26->Tax_GroupID, "Tax Group:", {}, {.width = 25}};

    Group GROUP9_UNITPRICE;
    Code INI26_UNITSETID{INI26->UnitSetID, "Unit Set ID:", "s5"};
    Drop INI26_INVENTORY_UNIT{INI26->Inventory_Unit, "Inventory Unit:"};
    CheckBox INI26_PROTECTSTDCOST_{INI26->PROTECTSTDCOST_, "Protect Standard Cost"};
    Entry INI26_UNIT2{INI26->Unit2, "Secondary Unit:", "s5", {.width = 10}};
    CheckBox INI26_USEQTY2CALC_{INI26->USEQTY2CALC_, "Calculate Price Using Secondary Unit"};
    Drop INI26_STORAGE_UNIT{INI26->Storage_Unit, "Storage Unit:"};
    CheckBox INI26_UPDATELASTPURCHASEPRICE_{INI26->UPDATELASTPURCHASEPRICE_, "Update Last Purchase Price"};
    // The three columns must come in the order currency, amount, unit. They are all passed as
    // Field&, so the compiler does not notice when two are swapped.
    Price PURCHASE{"Purchase Price:", INI26->Purchase_Ccy, INI26->Purchase_Price, INI26->Purchase_Unit};
    Price SALES{"Sales Price:", INI26->Sales_Ccy, INI26->Sales_Price, INI26->Sales_Unit};
    Group GROUPSTDCOST;
    // The currency of the standard cost is not a column of the item but comes from QWS, so it can
    // only be shown here. It also carries the prompt for the whole row.
    Display QWS_CURRENCY1{QWS->Currency1, "Standard Cost:", "s3", {.width = 13}};
    Entry INI26_STD_COST{INI26->STD_COST, "", "n25.4"};
    // A second control on the column that INI26_INVENTORY_UNIT edits. It names the unit to which
    // the standard cost applies, and it has to be redrawn when that choice changes.
    Display INI26_INVENTORY_UNIT_2{INI26->Inventory_Unit, "s10", {.width = 13}};
    Entry INI26_REORDERPOINT{INI26->REORDERPOINT, "Reorder Point:", "n-25.4"};
    Entry INI26_MINSTOCKQTY{INI26->MINSTOCKQTY, "Minimal Stock Quantity:", "n-25.4"};
    Entry INI26_MINORDERQTY{INI26->MINORDERQTY, "Minimal Order Quantity:", "n-25.4"};
    // Tolerances come in pairs on one grid row, the positive percentage first and the negative
    // one, without a prompt, after it. With 5 and 2 entered, the purchase row reads 5 % under
    // "Positive" and 2 % under "Negative".
    Entry INI26_PQTTOLERANCE{INI26->PQTTOLERANCE, "Purchase Qty Tolerance:", "n9.4", {.width = 8}};
    Entry INI26_PMINQTTOL{INI26->PMINQTTOL, "", "n9.4", {.width = 8}};
    Entry INI26_SQTTOLERANCE{INI26->SQTTOLERANCE, "Sales Qty Tolerance:", "n9.4", {.width = 8}};
    Entry INI26_SMINQTTOL{INI26->SMINQTTOL, "", "n9.4", {.width = 8}};

    Group GROUP10_WEIGHT;
    Entry INI26_WEIGHT{INI26->Weight, "Weight:", "n10.4", {.width = Number}};
    Drop WIGHT_UNIT_{INI26->Weight_Unit, "Weight Unit:", {}, {.width = Number}};
    Entry INI26_LENGTH_{INI26->Length_, "Length:", "n10.4", {.width = Number}};
    Entry INI26_WIDTH_{INI26->Width_, "Width:", "n10.4", {.width = Number}};
    Entry INI26_HEIGHT{INI26->Height, "Height:", "n10.4", {.width = Number}};
    Drop DIM_UNIT{INI26->Dim_Unit, "Dimension Unit:", {}, {.width = Number}};
    CheckBox INI26_VOL_{INI26->VOL_, " Volume as quantity"};
    Entry INI26_VOLUME{INI26->Volume, "Volume:", "n10.4", {.width = Number}};
    Drop VOL_UNIT{INI26->Volume_Unit, "Volume Unit:", {}, {.width = Number}};
    Entry INI26_WEIGHTINGFACTOR{INI26->WEIGHTINGFACTOR, "Weighting Factor:", "n16.4", {.width = Number}};

    // The last transaction's code is not bound to the item, unlike its date, so the form's code
    // has to set this field for each item.
    TextField transCode{25};
    Group GROUP11_REMARKS;
    TextBox INI26_REMARKS{INI26->REMARKS, "Remarks:", {.lines = 9}};
    Entry INI26_LASTTRANSDATE{INI26->LASTTRANSDATE, "Last Trans Date:", "d6-", {.width = 10}};
    Display LOC_TRANSCODE{transCode, "Last Trans Code:", "s25"};
    Entry INI26_DATEEXPIRED{INI26->DATEEXPIRED, "Date Expired:", "d6-", {.width = 10}};
    Code INI26_PRIORITYSUPPID{INI26->PRIORITYSUPPID, "Priority Supplier ID:", "s10"};
    Entry INI26_LEADTIMEDAYS{INI26->LEADTIMEDAYS, "Lead Time Days:", "n-7", {.width = 10}};
    Code INI26_DEFLOCID{INI26->DEFLOCID, "Default Location ID:", "s10"};
    // One column feeds this display and the next, which show its date and its time. The pictures
    // are in capitals, whereas the entries for plain dates, such as INI26_LASTTRANSDATE, use d6-.
    Display INI26_REGISTERDATE_DATE{INI26->REGISTERDATE, "Register Date:", "D6-", {.width = 10}};
    Display INI26_REGISTERDATE_TIME{INI26->REGISTERDATE, "T4"};
    Entry INI26_SEQONCALLREPORT{INI26->SEQONCALLREPORT, "Sequence On Call Report:", "n-25", {.width = 10}};

    // The only tab that is a member; the other five are created inside layout(). It can therefore
    // be addressed as a whole from outside, which the others allow only through their groups.
    Page TAB6{"Planning"};
    Group GROUP12_PLANNING;
    Drop INI26_SUPPLY_{INI26->SUPPLY_, "Supply:", {}, {.width = Number}};
    // The column holds the number and not the text: choosing "IC" stores 1, choosing "MRP/MPS"
    // stores 0. Reordering the choices is harmless as long as each keeps its number.
    Drop INI26_MASTER_{INI26->MASTER_, "Plan Type:", {{"MRP/MPS", 0}, {"IC", 1}}, {.width = Number}};
    Entry INI26_FENCE{INI26->FENCE, "Time Fence (in days):", "n-25.4"};
    Entry INI26_ORDERHORZ{INI26->ORDERHORZ, "Order Horizon (in days):", "n-14", {.width = 17}};
    Entry INI26_PLANHORZ{INI26->PLANHORZ, "Plan Horizon (in days):", "n-14", {.width = 17}};
    Drop INI26_PLANMETHOD{INI26->PLANMETHOD, "Plan Method:", {}, {.width = 22}};
    Entry INI26_MAXQTY{INI26->MAXQTY, "Maximum Qty:", "n25.4"};
    Entry INI26_SAFETYQTY{INI26->SAFETYQTY, "Average Annual Usage:", "n25.4"};
    Entry INI26_FIXEDORDERQTY{INI26->FIXEDORDERQTY, "Fixed Order Qty:", "n25.4"};
    Entry INI26_QTYORDERMULTIPLY{INI26->QTYORDERMULTIPLY, "Qty Order Multiply:", "n25.4"};
    Entry INI26_MAXORDERQTY{INI26->MAXORDERQTY, "Max Order Qty:", "n25.4"};
    Display INI26_PRODUCTION_UNIT{INI26->PRODUCTION_UNIT, "Production Unit:", "s5", {.width = 10}};
    Entry INI26_INTERNALPROCESS{INI26->INTERNALPROCESS, "Internal Process:", "n-14", {.width = 10}};
    // Four codes of the same kind, bound to BaseComp1 to BaseComp4. The index is one less than the
    // number in the prompt: baseComponents[0] is "Base Component 1:".
    std::array<Code, 4> baseComponents{
        Code{INI26->BaseComp1, "Base Component 1:", "n-14"}, Code{INI26->BaseComp2, "Base Component 2:", "n-14"},
        Code{INI26->BaseComp3, "Base Component 3:", "n-14"}, Code{INI26->BaseComp4, "Base Component 4:", "n-14"}};
    CheckBox INI26_BACKFLUSH{INI26->BACKFLUSH, "  Back Flush"};

    Button BUTTON4{"Save as Default"};

    Layout layout() override
    {
        // A single ampersand in a caption marks the access key, so it is doubled to appear as a
        // character: "Unit && Price" is shown as "Unit & Price".
        return Tabs{
            Tab{"ID && Description", GROUP7_ID(identity())},
            Tab{"Grouping", GROUP8_GROUPING(grouping())},
            Tab{"Unit && Price", GROUP9_UNITPRICE(unitsAndPrices())},
            Tab{"Weight && Dimension", GROUP10_WEIGHT(measures())},
            Tab{"Remarks", GROUP11_REMARKS(remarks())},
            TAB6(GROUP12_PLANNING(planning())),
        };
    }

    Layout buttons() override { return BUTTON4; }

private:
    // The helpers from here on only arrange controls that are already members. A new control has
    // to be declared above and also placed in one of them, or it is not part of the form's layout.
    Layout identity()
    {
        return Stack{
            Fields{Row{INI26_ITEMID, INI26_BLOCKED}, Row{INI26_BARCODE, INI26_OBSOLETE}, INI26_OLD_ID,
                   INI26_DESCRIPTION},
            Row{Box{"Customers", Fields{INI26_CUST_ITEMID, INI26_CUST_DESC}},
                Box{"Suppliers", Fields{INI26_SUPP_ITEMID, INI26_SUPP_DESC}}},
            Row{Box{"Stock Keeping", Fields{INI26_ITEMTYPE, INI26_LOT_, INI26_VALUEMTD, INI26_USESPECIALIDENTITEM_}},
                ATTRIBUTES(Fields{attributes[0].row(), attributes[1].row(), attributes[2].row(), attributes[3].row()})},
        };
    }

    Layout grouping()
    {
        // HIERARCHIES takes its rows as a braced list, and the line at its end belongs to it, so
        // "Cycle Counting" follows without a leftover separator when the group is absent.
        return Fields{HIERARCHIES({Heading{"Classification"}, hierarchies[0].row(), hierarchies[1].row(),
                                   hierarchies[2].row(), hierarchies[3].row(), Line{}}),
                      Heading{"Cycle Counting"},
                      INI26_CLASSID.row(),
                      Line{},
                      Heading{"Accounting"},
                      INI26_GL_GROUPID.row(),
                      TAXGROUP_};
    }

    Layout unitsAndPrices()
    {
        // The check boxes beside the prices are declared among the units but placed here, at the
        // right-hand side, because they govern how prices and the standard cost are treated.
        return Stack{
            Box{"Units", Fields{INI26_UNITSETID.row(), Row{INI26_INVENTORY_UNIT, INI26_UNIT2, INI26_STORAGE_UNIT}}},
            Box{"Prices",
                Row{Fields{PURCHASE.row(), SALES.row(),
                           GROUPSTDCOST(Row{QWS_CURRENCY1, INI26_STD_COST, "/", INI26_INVENTORY_UNIT_2})},
                    Stretch{}, Fields{INI26_UPDATELASTPURCHASEPRICE_, INI26_USEQTY2CALC_, INI26_PROTECTSTDCOST_}}},
            Row{Box{"Stock Levels", Fields{INI26_REORDERPOINT, INI26_MINSTOCKQTY, INI26_MINORDERQTY}},
                Box{"Tolerances",
                    Grid{Row{"", " Positive", "", " Negative "}, Row{INI26_PQTTOLERANCE, "%", INI26_PMINQTTOL, "%"},
                         Row{INI26_SQTTOLERANCE, "%", INI26_SMINQTTOL, "%"}}}},
        };
    }

    Layout measures()
    {
        // Weight and volume have their unit on the same row, while the three lengths share the
        // single DIM_UNIT below them.
        return Fields{Heading{"Weight"},
                      Row{INI26_WEIGHT, WIGHT_UNIT_},
                      Line{},
                      Heading{"Dimensions"},
                      Row{INI26_LENGTH_, INI26_WIDTH_, INI26_HEIGHT},
                      DIM_UNIT,
                      Line{},
                      Heading{"Volume"},
                      INI26_VOL_,
                      Row{INI26_VOLUME, VOL_UNIT},
                      Line{},
                      Heading{"Cost Allocation"},
                      INI26_WEIGHTINGFACTOR};
    }

    Layout remarks()
    {
        return Fields{INI26_REMARKS,
                      Row{INI26_LASTTRANSDATE, LOC_TRANSCODE},
                      INI26_DATEEXPIRED,
                      INI26_PRIORITYSUPPID.row(),
                      INI26_LEADTIMEDAYS,
                      INI26_DEFLOCID.row(),
                      Row{INI26_REGISTERDATE_DATE, INI26_REGISTERDATE_TIME},
                      INI26_SEQONCALLREPORT};
    }

    Layout planning()
    {
        // The internal process time is entered in days, as the word behind its entry tells, just
        // as the prompts of the fence and the two horizons do.
        return Stack{
            Row{Box{"Supply", Fields{INI26_SUPPLY_, INI26_MASTER_, INI26_FENCE, INI26_ORDERHORZ, INI26_PLANHORZ}},
                Box{"Order Quantities", Fields{INI26_PLANMETHOD, INI26_MAXQTY, INI26_SAFETYQTY, INI26_FIXEDORDERQTY,
                                               INI26_QTYORDERMULTIPLY, INI26_MAXORDERQTY}}},
            Box{"Production", Fields{Row{INI26_PRODUCTION_UNIT, INI26_INTERNALPROCESS, "days", INI26_BACKFLUSH},
                                     baseComponents[0].row(), baseComponents[1].row(), baseComponents[2].row(),
                                     baseComponents[3].row()}},
        };
    }
};

} // namespace stkbas
