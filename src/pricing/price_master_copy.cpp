#include "resources/windows/pricing/price_master_copy.h"

#include "frame/classifying.h"
#include "platform/values/text.h"
#include "pricing/rules.h"
#include "records/classification.h"
#include "records/price_masters.h"
#include "records/stores.h"
#include "records/suite.h"
#include "resources/windows/pricing/codes.h"
#include "stkbas/classification.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

class PriceMasterCopy : public DialogProcedure<PriceMasterCopyDialog> {
public:
    PriceMasterCopy() : DialogProcedure{"PreCopyPriceMaster"}
    {
        fills(w.UNITID, INU->UnitID, INU->UnitID);
        fills(w.CURRENCYID, QWC->CurrencyID, QWC->CurrencyID);
        onOpen({this, &PriceMasterCopy::startFromCurrentVersion});
        rangesOver(w.groups, INI24->ItemGroupID, INT5->Group0, TINITEMGROUP);
        rangesOver(w.categories, INI25->ItemCategoryID, INT5->Category, TINITEMCATEGORY);
        rangesOver(w.brands, INI17->ItemBrandID, INT5->Brand, TINITEMBRAND);
        rangesOver(w.models, INI23->ItemModelID, INT5->Model, TINITEMMODEL);
        always([this] {
            w.BYPERCENTAGE.enable(w.mode == PriceCopyMode::Percentage);
            w.BYAMOUNT.enable(w.mode == PriceCopyMode::Amount);
        });
        onChange(w.MODE, {this, &PriceMasterCopy::resetOtherMode});
        checks({mustFill(w.TOPRICEID),
                mustFill(w.TOVERSIONNO),
                {this, &PriceMasterCopy::refuseCopyOntoItself},
                {this, &PriceMasterCopy::refuseMissingDestination},
                {this, &PriceMasterCopy::confirmLowerPrice}});
        calls({"INCopy_PriceMaster"});
        copiesOnOk(*this, [this] { copy(); });
    }

private:
    void startFromCurrentVersion()
    {
        w.fromPrice = w.toPrice = INP3->PriceID;
        w.fromVersion = w.toVersion = INP3->VersionNo;
        w.overwrite = 1;
        w.INVOICEDISCOUNT.show(MixItemBonus() != 1 || INP3->MixItemBonus != BonusMode::MixItemBonus);
        INT5->fetch(1);
    }

    /// The range opens over the whole hierarchy, and an end that names none of its rows goes back there.
    void rangesOver(PriceMasterCopyDialog::Range& range, Field& key, const TextField& caption, void (*selector)())
    {
        onOpen([&] {
            if (!caption.empty()) {
                range.from.ID.setText(fmt::format("From {}:", captionAsPrompt(caption)));
                range.to.ID.setText(fmt::format("To {}:", captionAsPrompt(caption)));
            }
            std::ignore = attempt([&] {
                std::tie(range.from.id, range.to.id) = db::row<int, int>("select min({}), max({}) from {}", column(key),
                                                                         column(key), key.record()->source());
            });
            range.from.atOpening = range.from.id.value();
            range.to.atOpening = range.to.id.value();
        });
        for (auto* end : {&range.from, &range.to}) {
            onChange(end->ID, [end, &key] {
                if (end->id.value() == end->atOpening || key.record()->fetch(end->id))
                    return LevelOk;
                end->id.set(end->atOpening);
                return stayOn(end->ID);
            });
            lookup(end->ID, end->LOOKUP, key, selector);
        }
    }

    void resetOtherMode()
    {
        if (w.mode == PriceCopyMode::Amount) {
            w.formula.reset();
            std::tie(w.lowestPrice, w.highestPrice) = db::row<Decimal, Decimal>(
                "select min(UnitPrice), max(UnitPrice) from INPriceList where PriceID = {} and VersionNo = {}",
                w.fromPrice, w.fromVersion);
            return;
        }
        for (Field* field : std::initializer_list<Field*>{&w.unit, &w.currency, &w.minimalQty, &w.newPrice,
                                                          &w.lowestPrice, &w.highestPrice})
            field->clear();
    }

    Level refuseCopyOntoItself()
    {
        if (upper(w.fromPrice.get()) != upper(w.toPrice.get()) || w.fromVersion.get() != w.toVersion.get())
            return LevelOk;
        return refuse(w.TOPRICEID, "Cannot copy price master onto itself");
    }

    Level refuseMissingDestination()
    {
        bool found = false;
        const auto probe = [&] {
            found =
                db::exists("select from INPriceMaster where PriceID = {} and VersionNo = {}", w.toPrice, w.toVersion);
        };
        if (!attempt(probe))
            return LevelAbort;
        return found ? LevelOk : refuse(w.TOPRICEID, "Cannot copy price master because destination is not found.");
    }

    Level confirmLowerPrice()
    {
        const bool cancelled =
            w.mode == PriceCopyMode::Amount && w.newPrice.get() < w.highestPrice.get() &&
            confirm("New price amount is smaller than maximum old price amount.|Cancel copy?", "Warning");
        return cancelled ? stayOn(w.NEWPRICE) : LevelOk;
    }

    void copy()
    {
        const auto ends = [](const auto& range) { return sql("{}, {}", range.from.id, range.to.id); };
        db::execute("call INCopy_PriceMaster({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {})",
                    w.fromPrice, w.toPrice, w.fromVersion, w.toVersion, w.formula.percent, w.formula.step,
                    w.factors.arguments(), w.overwrite, GLO->CurrentLogin, ends(w.groups), ends(w.categories),
                    ends(w.brands), ends(w.models), w.mode, w.unit, w.currency, w.minimalQty, w.newPrice);
    }
};

} // namespace

void PRECOPYPRICEMASTER()
{
    PriceMasterCopy{}.run();
}

} // namespace stkbas
