/*
 * Fetches set-up row 1 and heads, shows or hides both columns by it; if the fetch fails, they stay
 * as they were.
 */
#include "frame/unique_ids.h"

#include "records/suite.h"

namespace stkbas {

void nameUniqueIDs(ListColumn& first, ListColumn& second)
{
    if (!QWS->fetch(1))
        return;
    for (const auto& [column, name] : {std::pair{&first, &QWS->Unique1Name}, std::pair{&second, &QWS->Unique2Name}}) {
        column->header = *name;
        column->show(!name->empty());
    }
}

} // namespace stkbas
