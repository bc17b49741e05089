#pragma once

#include "frame/form.h"
#include "frame/list.h"

/// The parts that the windows of balances, lots and movements share.
namespace stkbas {

/// A figure that the window works out, and its display.
struct ShownFigure {
    ShownFigure(std::string prompt, const Picture& picture) : DISPLAY{value, std::move(prompt), picture, {.width = 14}}
    {}

    DecimalField value;
    Display DISPLAY;
};

/// The sums beneath a list of balances or lots.
struct QuantityTotals {
    explicit QuantityTotals(const Picture& quantity)
        : begin{"Begin Qty", quantity}, in{"In Qty", quantity}, out{"Out Qty", quantity}, end{"End Qty", quantity}
    {}

    Layout row() { return Row{begin.DISPLAY, in.DISPLAY, out.DISPLAY, end.DISPLAY}; }

    ShownFigure begin;
    ShownFigure in;
    ShownFigure out;
    ShownFigure end;
};

/// One column of a correction form: how a quantity or a value moved in the period.
struct FlowColumn {
    static constexpr int Width = 20;

    FlowColumn(std::string title, Field& begin, Field& in, Field& out, const Picture& picture)
        : TITLE{std::move(title), {.bold = true}}, BEGIN{begin, "", picture, {.width = Width}},
          IN{in, "", picture, {.width = Width}}, OUT{out, "", picture, {.width = Width}}, ENDING{ending,
                                                                                                 picture,
                                                                                                 {.width = Width}}
    {}

    DecimalField ending;
    Label TITLE;
    Entry BEGIN;
    Entry IN;
    Entry OUT;
    Display ENDING;
};

struct ValuationColumn : FlowColumn {
    ValuationColumn(std::string currency, Field& begin, Field& in, Field& out, Field& unitCost, const Picture& picture)
        : FlowColumn{std::move(currency), begin, in, out, picture}, UNITCOST{unitCost, "", picture, {.width = Width}}
    {}

    Entry UNITCOST;
};

/// The quantity and both valuations of a balance or a lot, side by side.
struct StockFigures {
    template <class R>
    StockFigures(R& row, const Picture& quantityShownAs, const Picture& valueShownAs)
        : quantity{"Quantity", row.BeginQty, row.InQty, row.OutQty, quantityShownAs},
          first{GLO->CCY1, row.BeginValue1, row.InValue1, row.OutValue1, row.UnitCost1, valueShownAs},
          second{GLO->CCY2, row.BeginValue2, row.InValue2, row.OutValue2, row.UnitCost2, valueShownAs}
    {}

    /// Rows for a Grid, after these prompts.
    Layout rows(const char* begin, const char* in, const char* out, const char* ending)
    {
        const auto row = [this](Layout prompt, auto cell) {
            return Row{prompt, quantity.*cell, VALUES({first.*cell, second.*cell})};
        };
        return ROWS({row({}, &FlowColumn::TITLE), row(begin, &FlowColumn::BEGIN), row(in, &FlowColumn::IN),
                     row(out, &FlowColumn::OUT), row(ending, &FlowColumn::ENDING),
                     Row{VALUES({"Unit Cost", Layout{}, first.UNITCOST, second.UNITCOST})}});
    }

    FlowColumn quantity;
    ValuationColumn first;
    ValuationColumn second;
    Group ROWS;
    /// All that tells what the stock is worth.
    Group VALUES;
};

} // namespace stkbas
