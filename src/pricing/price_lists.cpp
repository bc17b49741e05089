#include "resources/windows/pricing/price_lists.h"

#include "frame/rules.h"
#include "pricing/audit.h"
#include "pricing/rules.h"
#include "resources/windows/pricing/codes.h"
#include "stkbas/items.h"
#include "stkbas/pricing.h"

#include <algorithm>

namespace stkbas {
namespace {

class PriceLine : public FormProcedure<PriceLineForm> {
public:
    explicit PriceLine(const std::string& term) : FormProcedure{"fTINPriceList", INP2}
    {
        primes([term] {
            INP2->PriceID = INP3->PriceID;
            INP2->VersionNo = INP3->VersionNo;
            INP2->TOP_ID = term;
            INP2->CurrencyID = GLO->CCY1;
            INP2->DiscPct_ = 1;
        });
        stampsRegister(*this, INP2->RegisterLogin, INP2->RegisterDate);
        stampsChange(*this, INP2->ChangeLogin);
        fills(w.INP2_CURRENCYID, QWC->CurrencyID, QWC->CurrencyID);

        onOpen([this] {
            side_ = db::scalar<std::string>("select SP from INPriceMaster where PriceID = {} and VersionNo = {}",
                                            INP2->PriceID, INP2->VersionNo);
            offerUnits();
        });
        onOpen({this, &PriceLine::leaveBonusToGiftKits});
        always([this] {
            w.BYPERCENTAGE.enable(!INP2->DiscPct_.empty());
            w.INP2_DISCAMT.enable(INP2->DiscPct_.empty());
        });

        afterAccepted(w.INP2_ITEMID, validateField);
        lookup(w.INP2_ITEMID, w.CALLLOOKUP, INI26->ItemID, TINITEM).describes(w.itemDescription, INI26->Description);
        onChange(w.INP2_ITEMID, {this, &PriceLine::offerUnits});
        onChange(w.UNITID, {this, &PriceLine::suggestPrice});
        onChange(w.INP2_CURRENCYID, {this, &PriceLine::suggestPrice});
        onChange(w.INP2_DISCPCT_, {this, &PriceLine::clearOtherKindOfDiscount});
        capsAtHundred(*this, w.PERCENTAGES);
        onChange(w.INP2_DISCAMT, refuseNegativeAmount);

        checks({[this] { return refuseNegativeAmount(w.INP2_DISCAMT); },
                {this, &PriceLine::refuseSecondCostingLine},
                mustFill(w.UNITID)});
        beforeDelete(refuseQualifyingItem);
        audits(*this, [](std::string_view verb) {
            return fmt::format("User {} Price List With PriceID : {}, ItemID : {}, UnitID : {:5}, Qty : {}, "
                               "TOP ID : {}, Version No : {}",
                               verb, INP2->PriceID, INP2->ItemID, INP2->UnitID, INP2->Qty, INP2->TOP_ID,
                               INP2->VersionNo);
        });
    }

private:
    void leaveBonusToGiftKits()
    {
        if (MixItemBonus() != 1)
            return;
        w.BONUS.hide();
        INP2->BonusQty.clear();
        INP2->Multiple.clear();
    }

    void offerUnits()
    {
        Choices& units = w.UNITID.choices;
        const auto offer = [&](const std::string& unit) {
            if (!unit.empty() && std::ranges::find(units, unit, &Choice::text) == units.end())
                units.push_back({unit, unit});
        };
        units.clear();
        INI26->fetch(INP2->ItemID);
        if (INI26->USEQTY2CALC_ == 1 && side_ == PurchaseSide)
            offer(INI26->Unit2);
        for (const auto& [unit] : db::rows<std::string>(
                 "select UnitID from INUnitSetDtl where UnitSetID = {} order by No_", INI26->UnitSetID))
            offer(unit);
        // The line keeps its unit whatever the item, so the user must be able to see it.
        offer(INP2->UnitID);
    }

    /// From the item's own sales price; 0 when that is in another currency, or a unit has no conversion.
    void suggestPrice()
    {
        if (side_ != SalesSide)
            return;
        const auto suggest = [] {
            INP2->UnitPrice = db::scalar<Decimal>(
                "select s.Q * sold.Conversion * i.Sales_Price / line.Conversion "
                "from INItem i join INUnitSet s using (UnitSetID) "
                "join INUnitSetDtl sold on sold.UnitSetID = s.UnitSetID and sold.UnitID = i.Sales_Unit "
                "join INUnitSetDtl line on line.UnitSetID = s.UnitSetID and line.UnitID = {} "
                "where i.ItemID = {} and i.Sales_Ccy = {} and sold.Conversion > 0 and line.Conversion > 0",
                INP2->UnitID, INP2->ItemID, INP2->CurrencyID);
        };
        std::ignore = attempt(suggest, "Error");
    }

    void clearOtherKindOfDiscount()
    {
        if (!INP2->DiscPct_.empty())
            return INP2->DiscAmt.clear();
        for (Entry& percentage : w.PERCENTAGES.entries)
            percentage.field.clear();
    }

    Level refuseSecondCostingLine()
    {
        const int itself = changing() && !changed(INP2->ItemID) ? 1 : 0;
        bool second = false;
        const auto probe = [&] {
            second = db::scalar<bool>("select IN_IsCostingPriceList({}, {}, {}) = 1 and count(*) > {} from INPriceList "
                                      "where PriceID = {} and VersionNo = {} and TOP_ID = {} and ItemID = {}",
                                      INP2->PriceID, INP2->VersionNo, INP2->TOP_ID, itself, INP2->PriceID,
                                      INP2->VersionNo, INP2->TOP_ID, INP2->ItemID);
        };
        return attempt(probe, "Error") && !second ? LevelOk : stayOn(w.INP2_ITEMID);
    }

    static Level refuseQualifyingItem()
    {
        if (!db::exists(
                "select from INGiftKitItem where PriceID = {} and VersionNo = {} and TOPID = {} and ItemID = {}",
                INP2->PriceID, INP2->VersionNo, INP2->TOP_ID, INP2->ItemID))
            return LevelOk;
        message("Access denied | This item already exists in Mix Item Bonus.", "Warning");
        return LevelAbort;
    }

    std::string side_;
};

} // namespace

void TINPRICELIST()
{
    ListProcedure<PriceLineList> list{"TINPriceList"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Copy PL", hides(w.COPY)}});
    w.head.offerTerms(list);
    list.rows(w.LIST, INP2)
        .join(VIN6,
              {INP2->PriceID, INP2->VersionNo, INP2->TOP_ID, INP2->ItemID, INP2->UnitID, INP2->Qty, INP2->CurrencyID})
        .join(INI26, {INP2->ItemID})
        .join(INP3, {INP2->PriceID, INP2->VersionNo}) // keeps the head's version, whatever the item lookup reads
        .where(equals(INP2->PriceID, INP3->PriceID) && equals(INP2->VersionNo, INP3->VersionNo))
        .where([&] { return equals(INP2->TOP_ID, w.head.term); })
        .orderBy({INP2->ItemID})
        .editedBy([&] { FTINPRICELIST(w.head.term); })
        .rowNeededBy(w.GIFTS)
        .rowNeededBy(w.COPY)
        .sortChoices({{"Item ID", INP2->ItemID},
                      {"Description", INI26->Description},
                      {"Minimal Qty", INP2->Qty},
                      {"Unit", INP2->UnitID},
                      {"Ccy", INP2->CurrencyID},
                      {"Unit Price", INP2->UnitPrice}});
    list.onOpen([&] { w.GIFTS.show(MixItemBonus() != 1); });
    // Leaving the lines cancels nothing, unless a line was asked for.
    list.beforeClose([&] {
        if (list.request() == RequestSelect)
            return LevelOk;
        list.close(ResponseCompleted);
        return LevelStay;
    });
    list.opens(w.GIFTS, TINGIFTS);
    list.opens(w.COPY, PRECOPYPRICELIST);
    list.run();
}

void FTINPRICELIST(const std::string& term)
{
    PriceLine{term}.run();
}

void PRECOPYPRICELIST()
{
    DialogProcedure<PriceListCopyDialog> dialog{"PreCopyPriceList"};
    auto& w = dialog.window();
    dialog.fills(w.terms.TO, QWTP->TOP_ID, QWTP->TOP_ID);
    dialog.calls({"INCopyPL_TOP"});
    copiesOnOk(dialog, [&] {
        db::execute("call INCopyPL_TOP({}, {}, {}, {}, {}, {}, {}, {})", INP2->PriceID, INP2->VersionNo, INP2->TOP_ID,
                    w.terms.target, w.formula.percent, w.formula.step, w.terms.overwrite, GLO->CurrentLogin);
    });
    dialog.run();
}

} // namespace stkbas
