#pragma once

#include "platform/classes/sql_list.h"

namespace stkbas {

/// A sort choice for each column of a list, under its header.
inline std::vector<SqlList::SortChoice> everyColumnOf(const List& list)
{
    std::vector<SqlList::SortChoice> choices;
    for (const ListColumn& shown : list.columns)
        choices.push_back({shown.header, *shown.field});
    return choices;
}

} // namespace stkbas
