/*
 * Fills the summed figures of the inquiry windows from a statement that returns one row. Clearing
 * them before it runs keeps the sums of an earlier read from staying on show after a failure.
 */
#include "inquiries/totals.h"

namespace stkbas {

void readTotals(std::initializer_list<ShownFigure*> figures, const Sql& statement)
{
    for (ShownFigure* figure : figures)
        figure->value.clear();
    std::ignore = attempt([&] {
        const db::Rows sums = db::connection().run(statement);
        // Columns are matched to figures by position, so a caller must list the figures in the
        // order of its select.
        for (int column = 0; ShownFigure * figure : figures)
            figure->value.set(sums.value(0, column++));
    });
}

void readTotals(QuantityTotals& totals, const Sql& rows)
{
    readTotals({&totals.begin, &totals.in, &totals.out, &totals.end},
               sql("select sum(BeginQty), sum(InQty), sum(OutQty), sum(BeginQty + InQty - OutQty) from {}", rows));
}

} // namespace stkbas
