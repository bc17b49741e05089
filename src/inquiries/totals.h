#pragma once

#include "resources/windows/inquiries/figures.h"

namespace stkbas {

/// Gives each figure its column of the statement's one row. When the statement fails the user is told, the figures
/// are 0, and the window goes on.
void readTotals(std::initializer_list<ShownFigure*> figures, const Sql& statement);

/// Sums the balances or lots that `rows` names: a table, with its joins and its condition.
void readTotals(QuantityTotals& totals, const Sql& rows);

} // namespace stkbas
