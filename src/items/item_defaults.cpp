/*
 * Stores, loads and empties the starting values of new items, which pass through the INI26 buffer.
 * One table binds each stored entry to its field and serves all three operations, so a row added
 * there is saved, loaded and emptied alike. Each call asks the login setting whether to use the
 * preserved settings or IN.INI, and values kept in one place are not looked up in the other. The
 * shared writer gets its texts from a function: the fields' own for a save, empty ones for
 * emptying.
 */
#include "items/item_defaults.h"

#include "platform/classes/ini.h"
#include "platform/db/database.h"
#include "platform/runtime/message.h"
#include "platform/tables/settings.h"
#include "platform/values/text.h"
#include "records/items.h"

#include <algorithm>

namespace stkbas {
namespace {

constexpr const char* Module = "IN";
constexpr const char* File = "IN.INI";
constexpr bool Padded = true;

struct Default {
    const char* section;
    const char* entry;
    Field& field;
    /// Stored with blanks up to the field's length.
    bool padded = false;

    // The width is a minimum, so longer text is not cut: "AVG" in a padded field of size 10 is
    // stored with seven blanks after it, and a width of 0 adds none.
    std::string text() const { return fmt::format("{:{}}", field.value().text(), padded ? field.type().size : 0); }
};

// Section and entry are the names under which values are already stored, so renaming one cuts
// users off from their saved default. Several differ from the field's name, such as "UnitSetStr"
// for UnitSetID.
std::vector<Default> defaults()
{
    return {
        {"ID_DESCRIPTION", "ItemID", INI26->ItemID},
        {"ID_DESCRIPTION", "OldID", INI26->Old_ID},
        {"ID_DESCRIPTION", "Description", INI26->Description},
        {"ID_DESCRIPTION", "Cust_ItemID", INI26->Cust_ItemID},
        {"ID_DESCRIPTION", "Cust_Desc", INI26->Cust_Desc},
        {"ID_DESCRIPTION", "Supp_ItemID", INI26->Supp_ItemID},
        {"ID_DESCRIPTION", "Supp_Desc", INI26->Supp_Desc},
        {"ID_DESCRIPTION", "ItemType", INI26->ItemType},
        {"ID_DESCRIPTION", "Lot_", INI26->Lot_},
        {"ID_DESCRIPTION", "Size_", INI26->SIZE_},
        {"ID_DESCRIPTION", "Color_", INI26->COLOR},
        {"ID_DESCRIPTION", "Material", INI26->MATERIAL},
        {"ID_DESCRIPTION", "Motif", INI26->MOTIF},
        {"ID_DESCRIPTION", "ValueMtd", INI26->ValueMtd, Padded},
        {"GROUPING", "GroupID", INI26->ItemGroupID},
        {"GROUPING", "CategoryID", INI26->ItemCategoryID},
        {"GROUPING", "BrandID", INI26->ItemBrandID},
        {"GROUPING", "ModelID", INI26->ItemModelID},
        {"GROUPING", "classID", INI26->ClassID},
        {"GROUPING", "GLgroup", INI26->GL_GroupID},
        {"GROUPING", "Taxgroup", INI26->Tax_GroupID},
        {"Unit_Price", "UnitSetStr", INI26->UnitSetID},
        {"Unit_Price", "Inventory_Unit", INI26->Inventory_Unit},
        {"Unit_Price", "Unit2", INI26->Unit2},
        {"Unit_Price", "Storage_Unit", INI26->Storage_Unit},
        {"Unit_Price", "Purchase_Unit", INI26->Purchase_Unit},
        {"Unit_Price", "Purchase_Price", INI26->Purchase_Price},
        {"Unit_Price", "Purchase_Ccy", INI26->Purchase_Ccy, Padded},
        {"Unit_Price", "Sales_Unit", INI26->Sales_Unit},
        {"Unit_Price", "Sales_Price", INI26->Sales_Price},
        {"Unit_Price", "Sales_Ccy", INI26->Sales_Ccy, Padded},
        {"Unit_Price", "ReOrderPoint", INI26->REORDERPOINT},
        {"Unit_Price", "MinStockQty", INI26->MINSTOCKQTY},
        {"Unit_Price", "MinOrderQty", INI26->MINORDERQTY},
        {"Unit_Price", "PQTTolerance", INI26->PQTTOLERANCE},
        {"Unit_Price", "PMinQtTol", INI26->PMINQTTOL},
        {"Unit_Price", "SQTTolerance", INI26->SQTTOLERANCE},
        {"Unit_Price", "SMinQtTol", INI26->SMINQTTOL},
        {"Weight_Division", "Weight", INI26->Weight},
        {"Weight_Division", "Weight_Unit", INI26->Weight_Unit},
        {"Weight_Division", "Length_", INI26->Length_},
        {"Weight_Division", "Width_", INI26->Width_},
        {"Weight_Division", "Height", INI26->Height},
        {"Weight_Division", "Dim_Unit", INI26->Dim_Unit},
        {"Weight_Division", "Vol_", INI26->VOL_},
        {"Weight_Division", "Volume", INI26->Volume},
        {"Weight_Division", "Volume_Unit", INI26->Volume_Unit},
        {"Weight_Division", "WeightingFactor", INI26->WEIGHTINGFACTOR},
        {"Remarks", "Remarks_", INI26->REMARKS},
        {"Remarks", "DefLocation_", INI26->DEFLOCID},
        {"Planning", "PlanMethod_", INI26->PLANMETHOD},
        {"Planning", "Supply_", INI26->SUPPLY_},
        {"Planning", "Fence_", INI26->FENCE},
        {"Planning", "OrderHorz_", INI26->ORDERHORZ},
        {"Planning", "MaxQty_", INI26->MAXQTY},
        {"Planning", "FixedOrderQty_", INI26->FIXEDORDERQTY},
        {"Planning", "MaxOrderQty_", INI26->MAXORDERQTY},
        {"Planning", "Production_unit", INI26->PRODUCTION_UNIT, Padded},
        {"Planning", "Master_", INI26->MASTER_},
        {"Planning", "PlanHorz_", INI26->PLANHORZ},
        {"Planning", "SafetyQty_", INI26->SAFETYQTY},
        {"Planning", "QtyOrderMultiply_", INI26->QTYORDERMULTIPLY},
        {"Planning", "InternalProcess_", INI26->INTERNALPROCESS},
    };
}

bool keptPerLogin()
{
    return KTV_UserLimited() != 0;
}

/// False when the file could not be written; the database throws.
bool store(const std::function<std::string(const Default&)>& textOf)
{
    if (keptPerLogin()) {
        // One transaction holds the whole set, so a failure halfway does not leave new defaults
        // mixed with old ones. It leaves as an exception, which is why this branch has no false to
        // return.
        db::transaction([&] {
            for (const Default& each : defaults())
                SETPRESERVED(Module, each.entry, textOf(each), each.section);
        });
        return true;
    }
    // The file is written whole, and a list is closed far more often than defaults are saved.
    const INICLASS file{File};
    // The fallback for an entry that is not in the file, so that the comparison below has
    // something to compare with.
    const Value missing = 0;
    std::vector<INICLASS::Line> changed;
    for (const Default& each : defaults()) {
        if (Value text = textOf(each); file.fetch(each.section, each.entry, missing) != text)
            changed.push_back({each.section, each.entry, std::move(text)});
    }
    // With one altered price, a single line goes to update. With nothing altered the file is not
    // touched, and that counts as success.
    return changed.empty() || file.update(changed);
}

} // namespace

void saveItemDefaults()
{
    // The member function serves as the text source: store calls text() on each row, which reads
    // the item's present values and pads them where needed.
    if (!store(&Default::text))
        message("The defaults could not be written to " + INICLASS{File}.path() + ".", "File Error", Icon::Stop);
}

void loadItemDefaults()
{
    // Read once before the loop, so that the values of one item all come from the same place.
    const bool perLogin = keptPerLogin();
    const INICLASS file{File};
    for (const Default& each : defaults()) {
        // The field itself is the fallback, which is how an entry that was not stored leaves the
        // value as it is.
        const Value stored = perLogin ? GETPRESERVED(Module, each.entry, each.field, each.section)
                                      : file.fetch(each.section, each.entry, each.field);
        // Takes off the blanks that padded entries were stored with, so that comparisons such as
        // ValueMtd with "STD" work on the bare text.
        each.field.set(clipped(stored.text()));
    }
}

void emptyItemDefaults()
{
    // Entries are overwritten with empty text, not removed. The result is dropped, so the user
    // gets no message when the file cannot be written.
    store([](const Default&) { return std::string{}; });
}

} // namespace stkbas
