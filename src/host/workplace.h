#pragma once

#include "host/session.h"
#include "platform/tables/field.h"

#include <array>

namespace stkbas::host {

/// The entity, the site or the period that the login works in, with what else it may choose.
struct Coordinate {
    const char* prompt;
    Field& current;
    std::vector<Choice> choices;

    /// "JKT – Jakarta", or a dash when there is none.
    std::string caption() const;
};

using Workplace = std::array<Coordinate, 3>;

Workplace readWorkplace();

/// Lets the user choose anew, unless windows that rely on the present choice are open. True when `GLO` was changed.
bool changeWorkplace(const Workplace& workplace);

} // namespace stkbas::host
