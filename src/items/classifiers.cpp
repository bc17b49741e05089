/*
 * Describes an item's hierarchies and attributes as rows of one type, so that the item form can
 * loop over them. A row holds references to fields in the record buffers and no values, so a
 * caption shows the set-up only after INT5 or QWS has been fetched.
 */
#include "items/classifiers.h"

#include "frame/classifying.h"
#include "platform/tables/globals.h"
#include "platform/values/text.h"
#include "records/classification.h"
#include "records/suite.h"
#include "stkbas/classification.h"
#include "stkbas/items.h"

namespace stkbas {
namespace {

void chooseBaseComponent(const std::string& type)
{
    if (const auto hierarchy = hierarchyClassifierNamed(type))
        hierarchy->list();
}

} // namespace

bool ItemClassifier::inEntitysRange(const Value& id) const
{
    return EntityIdRange{range, key}.contains(id);
}

void ItemClassifier::browse() const
{
    // The request must be made before the list opens, as list() takes no argument that could carry
    // it.
    LookupRangeRequested = true;
    list();
}

// The item form pairs these rows by index with its window's controls and passes their captions in
// this order to the numbering routine, so a row cannot be moved here alone.
std::array<ItemClassifier, 4> hierarchyClassifiers()
{
    return {{
        {"Group", INT5->Group0, INI24->ItemGroupID, INI24->Description, TINITEMGROUP, "ItmGrp"},
        {"Category", INT5->Category, INI25->ItemCategoryID, INI25->Description, TINITEMCATEGORY, "ItmCat"},
        {"Brand", INT5->Brand, INI17->ItemBrandID, INI17->Description, TINITEMBRAND, "ItmBrn"},
        {"Model", INT5->Model, INI23->ItemModelID, INI23->Description, TINITEMMODEL, "ItmMod"},
    }};
}

std::array<ItemClassifier, 4> attributeClassifiers()
{
    return {{
        {"Size", QWS->ItemSize, INIS->ID, INIS->Description, ITEMSIZE, "ItmExt1", &QWS->UseItemSize_},
        {"Color", QWS->ItemColor, INIC->ID, INIC->Description, ITEMCOLOR, "ItmExt2", &QWS->UseItemColor_},
        {"Material", QWS->ItemMaterial, INIMA->ID, INIMA->Description, ITEMMATERIAL, "ItmExt3", &QWS->UseItemMaterial_},
        {"Motif", QWS->ItemMotif, INIMO->ID, INIMO->Description, ITEMMOTIF, "ItmExt4", &QWS->UseItemMotif_},
    }};
}

std::optional<ItemClassifier> hierarchyClassifierNamed(std::string_view name)
{
    for (const ItemClassifier& hierarchy : hierarchyClassifiers()) {
        // Clipping lets a padded setting match, but the case must agree: "group" does not find
        // "Group". The copy returned stays usable after the array is gone, as its references lead
        // to the buffers.
        if (hierarchy.name == clipped(name))
            return hierarchy;
    }
    return std::nullopt;
}

// The item form's table of base components points to this and its three siblings. They share one
// body, as the type passed in decides which list opens.
void CHOOSEBASECOMP1(const std::string& type)
{
    chooseBaseComponent(type);
}

void CHOOSEBASECOMP2(const std::string& type)
{
    chooseBaseComponent(type);
}

void CHOOSEBASECOMP3(const std::string& type)
{
    chooseBaseComponent(type);
}

void CHOOSEBASECOMP4(const std::string& type)
{
    chooseBaseComponent(type);
}

} // namespace stkbas
