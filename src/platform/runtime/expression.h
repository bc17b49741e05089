#pragma once

#include "platform/tables/field.h"

#include <map>

namespace stkbas {

/// A window's own values, under the names by which expressions know them: `{{"LOC:From", &from}}`.
using BoundNames = std::map<std::string, const Field*>;

/// The value of an expression. Evaluating one changes nothing.
///
///     12.5  'it''s'      a number, which is exact, and a text
///     INI26:ItemID       in any case: one of `names`, a field of the thread's buffers, or a value of GLO
///     * /  + -           arithmetic; a date moves by days, and two dates differ by days
///     &                  joins texts
///     = <> < <= > >=     1 or 0; two texts are compared as texts, a text and another value as that value's kind
///
/// The operators are listed from the strongest to the weakest; parentheses group. Throws std::invalid_argument for
/// an expression that cannot be read, an unknown name, arithmetic on what is no number, or a division by 0.
Value evaluate(std::string_view expression, const BoundNames& names = {});

} // namespace stkbas
