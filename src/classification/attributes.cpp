/*
 * Runs the list and the edit form of four item attributes from one set of shared routines, driven
 * by a constant descriptor per attribute. The list opens the form on the same record buffer that
 * it browses, so the form finds the chosen row there. Window titles and the ID limit both hang on
 * a caption in the set-up row, which the list reads as it opens.
 */
#include "resources/windows/classification/attributes.h"

#include "classification/id_limits.h"
#include "records/suite.h"
#include "stkbas/classification.h"

namespace stkbas {
namespace {

struct Attribute {
    const char* name;
    const Table<AttributeRecord>& table;
    // A pointer to member names the field without naming a record, so the descriptors can be
    // compile-time constants while captionOf applies them to the set-up buffer at run time.
    TextField QWSetupRecord::*caption;
    const char* rangeSetting;
    const char* report;
};

constexpr Attribute Sizes{"Size", INITEMSIZE, &QWSetupRecord::ItemSize, "ItmExt1", "5010020"};
constexpr Attribute Colors{"Color", INITEMCOLOR, &QWSetupRecord::ItemColor, "ItmExt2", "5010019"};
constexpr Attribute Materials{"Material", INITEMMATERIAL, &QWSetupRecord::ItemMaterial, "ItmExt3", "5010021"};
constexpr Attribute Motifs{"Motif", INITEMMOTIF, &QWSetupRecord::ItemMotif, "ItmExt4", "5010022"};

const TextField& captionOf(const Attribute& attribute)
{
    return (*QWS).*attribute.caption;
}

void editValue(const Attribute& attribute)
{
    AttributeRecord& value = attribute.table;
    FormProcedure<ItemAttributeForm> form{fmt::format("fINItem{}", attribute.name), value, value,
                                          fmt::format("Item{}", attribute.name)};
    auto& w = form.window();
    form.keepsTitle();
    limitsIdToItsComponent(form, w.OK, w.ID, captionOf(attribute));
    form.run();
}

void listValues(const Attribute& attribute)
{
    AttributeRecord& value = attribute.table;
    ListProcedure<ItemAttributeList> list{fmt::format("Item{}", attribute.name), value};
    auto& w = list.window();
    list.rights(w.usualRights());
    auto& values = list.rows(w.LIST, value)
                       .editedBy([&] { editValue(attribute); })
                       .sortChoices({{"ID", value.ID}, {"Description", value.Description}});
    offersRequestedIdRange(list, values, value.ID, attribute.rangeSetting);
    // The row must be fetched before the title is set, because captionOf only refers to the buffer
    // and would otherwise give whatever it held before.
    list.onOpen([&] {
        QWS->fetch(1);
        list.setTitle(captionOf(attribute));
    });
    list.prints(w.PRINT, attribute.report, fmt::format("Master Item {}", attribute.name));
    list.run();
}

} // namespace

// clang-format off
void ITEMSIZE() { listValues(Sizes); }
void ITEMCOLOR() { listValues(Colors); }
void ITEMMATERIAL() { listValues(Materials); }
void ITEMMOTIF() { listValues(Motifs); }

void FINITEMSIZE() { editValue(Sizes); }
void FINITEMCOLOR() { editValue(Colors); }
void FINITEMMATERIAL() { editValue(Materials); }
void FINITEMMOTIF() { editValue(Motifs); }
// clang-format on

} // namespace stkbas
