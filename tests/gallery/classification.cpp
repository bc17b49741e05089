/*
 * Registers gallery samples for the forms of the item classification tables. Each form sample is
 * built from a table and the procedure that opens its form: it is named after the table's label,
 * fetches a row into the table's buffer and opens the form to change that row. Building the object
 * at the end is what registers them, before main runs.
 */
#include "stkbas/classification.h"
#include "gallery/gallery.h"
#include "records/classification.h"

namespace stkbas {
namespace {

/// A form on the first row of the table whose label it bears.
Sample form(const TableInfo& table, std::function<void()> open)
{
    // The label is read at once, so it must be set when the samples are built, while the buffer is
    // touched only when the sample runs. The table is held by reference and must outlive the
    // sample.
    return {fmt::format("F{}", table.label), std::move(open), RequestChange,
            [&table] { table.buffer().fetchWhere(sql("true")); }};
}

Sample levelForm(const TableInfo& table, void (*open)(const std::string&, int))
{
    // Wraps the two arguments that these forms take, so that they fit a sample's open, which takes
    // none.
    return form(table, [open] { open("", 0); });
}

const Samples classification{
    {"CHECKITEMGROUP"},
    form(INITEMGROUP, FINITEMGROUP),
    form(INITEMCATEGORY, FINITEMCATEGORY),
    form(INITEMBRAND, FINITEMBRAND),
    form(INITEMMODEL, FINITEMMODEL),
    form(INITEMSIZE, FINITEMSIZE),
    form(INITEMCOLOR, FINITEMCOLOR),
    form(INITEMMATERIAL, FINITEMMATERIAL),
    form(INITEMMOTIF, FINITEMMOTIF),
    levelForm(INITEMGROUP1, FINITEMGROUP1),
    levelForm(INITEMGROUP2, FINITEMGROUP2),
    levelForm(INITEMGROUP3, FINITEMGROUP3),
    levelForm(INITEMGROUP4, FINITEMGROUP4),
    levelForm(INITEMGROUP5, FINITEMGROUP5),
    levelForm(INITEMCATEGORY1, FINITEMCATEGORY1),
    levelForm(INITEMCATEGORY2, FINITEMCATEGORY2),
    levelForm(INITEMCATEGORY3, FINITEMCATEGORY3),
    levelForm(INITEMCATEGORY4, FINITEMCATEGORY4),
    levelForm(INITEMCATEGORY5, FINITEMCATEGORY5),
    levelForm(INITEMBRAND1, FINITEMBRAND1),
    levelForm(INITEMBRAND2, FINITEMBRAND2),
    levelForm(INITEMBRAND3, FINITEMBRAND3),
    levelForm(INITEMBRAND4, FINITEMBRAND4),
    levelForm(INITEMBRAND5, FINITEMBRAND5),
    levelForm(INITEMMODEL1, FINITEMMODEL1),
    levelForm(INITEMMODEL2, FINITEMMODEL2),
    levelForm(INITEMMODEL3, FINITEMMODEL3),
    levelForm(INITEMMODEL4, FINITEMMODEL4),
    levelForm(INITEMMODEL5, FINITEMMODEL5),
};

} // namespace
} // namespace stkbas
