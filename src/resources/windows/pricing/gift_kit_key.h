#pragma once

#include "platform/runtime/layout.h"

namespace stkbas {

/// The five values that name a gift kit. A `row` is a buffer of a kit, of its benefit lines or of its qualifying
/// items, which all carry them.
struct GiftKitKey {
    std::string price;
    int version;
    std::string term;
    std::string gift;
    Decimal total;

    static GiftKitKey of(const auto& row)
    {
        return {row->PriceID, static_cast<int>(row->VersionNo), row->TOPID, row->GiftID, row->Total};
    }

    void putInto(const auto& row) const
    {
        row->PriceID = price;
        row->VersionNo = version;
        row->TOPID = term;
        row->GiftID = gift;
        row->Total = total;
    }

    /// The condition that a row, under its prefix, belongs to a kit of the same version and term of payment.
    Sql sharesPriceList(const auto& row) const
    {
        return equals(row->PriceID, price) && equals(row->VersionNo, version) && equals(row->TOPID, term);
    }

    /// The condition that it belongs to this very kit.
    Sql owns(const auto& row) const
    {
        return sharesPriceList(row) && equals(row->GiftID, gift) && equals(row->Total, total);
    }
};

/// Shows the kit that a window is about. The values are its own, as a list without rows empties its buffer.
struct GiftKitHead {
    explicit GiftKitHead(const GiftKitKey& kit) { kit.putInto(this); }

    TextField PriceID;
    IntegerField VersionNo;
    TextField TOPID;
    TextField GiftID;
    DecimalField Total;

    Display PRICE{PriceID, "Price ID:", "s10"};
    Display VERSION{VersionNo, "Version No:", "n-14", {.width = 5}};
    Display TERM{TOPID, "TOP ID:", "s10"};
    Display GIFT{GiftID, "Gift ID:", "s10"};
    Display TOTAL{Total, "Total:", "n-25.4", {.width = 14}};

    /// Above a list.
    Layout row() { return Row{PRICE, VERSION, TERM, GIFT, TOTAL, Stretch{}}; }
    /// At the top of a form's Fields.
    Layout priceList() { return Row{PRICE, VERSION, TERM}; }
    Layout kit() { return Row{GIFT, TOTAL}; }
};

} // namespace stkbas
