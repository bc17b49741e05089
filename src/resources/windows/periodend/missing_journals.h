/*
 * Lists documents of any kind in one fixed set of columns, with the creator choosing which
 * record's fields fill them.
 */
#pragma once

#include "frame/list.h"

namespace stkbas {

struct MissingJournalList : ListDefinition {
    // Holds references, so all six must be supplied, and the fields behind them must outlive the
    // window.
    struct Shown {
        Field& site;
        Field& date;
        Field& type;
        Field& number;
        Field& currency;
        Field& amount;
    };

    MissingJournalList(std::string windowTitle, const Shown& document)
        : ListDefinition{std::move(windowTitle)}, shown{document}
    {}

    // Must stay declared before LIST: members are built in order of declaration, and LIST's
    // columns read these references.
    Shown shown;
    List LIST{
        {shown.site, "Site ID", "s10"}, {shown.date, "Date", "d6-"},   {shown.type, "Type", "s5"},
        {shown.number, "No", "s15"},    {shown.currency, "Ccy", "s3"}, {shown.amount, "Net Amount", "n-25.4"},
    };

    Layout layout() override { return LIST; }
};

} // namespace stkbas
