#include "frame/rules.h"
#include "pricing/audit.h"
#include "resources/windows/pricing/price_masters.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

/// What a sales version may not keep in a mode.
struct Disallowed {
    const char* question;
    /// Each is a table with its condition. The first decides whether there is anything to ask.
    std::vector<Sql> rows;
};

Sql ofVersion()
{
    return sql("PriceID = {} and VersionNo = {}", INP3->PriceID, INP3->VersionNo);
}

Sql benefitLines(std::same_as<BenefitType> auto... types)
{
    return sql("INGiftKitDtl where {} and Type in ({})", ofVersion(), Sql::join(std::array{Sql{types}...}, ", "));
}

Disallowed disallowedBy(BonusMode mode)
{
    using enum BenefitType;
    switch (mode) {
    case BonusMode::MixItemBonus:
        return {"Are you sure want to select Mix Item Bonus ? All records in Invoice Discount will be deleted.",
                {sql("INInvoiceDiscount where {}", ofVersion()),
                 benefitLines(OverrideDiscount5, OverrideDiscount5PerItem)}};
    case BonusMode::ItemBonusOnly:
        return {"Are you sure want to select only Item Bonus ? |All detail records with discount amount, discount "
                "percentage, and Override Line Discount 5 type will be deleted.",
                {benefitLines(DiscountAmount, DiscountPercentage, OverrideDiscount5, OverrideDiscount5PerItem)}};
    case BonusMode::OverrideDiscount5:
        return {"Are you sure want to select only Item Bonus ? All detail records with discount amount or discount "
                "percentage type will be deleted.",
                {benefitLines(DiscountAmount, DiscountPercentage)}};
    case BonusMode::None: break;
    }
    return {"Are you sure want select none Mix Item Bonus ? All records in Mix Item Bonus will be deleted.",
            {sql("INGiftKit where {}", ofVersion())}};
}

class PriceMaster : public FormProcedure<PriceMasterForm> {
public:
    explicit PriceMaster(const std::string& side) : FormProcedure{"fTINPriceMaster", INP3}
    {
        rights({{"Mix Item Bonus", disables(w.INP3_MIXITEMBONUS)},
                {"Hold", disables(w.INP3_HOLD_)},
                {"UseControlQty", hides(w.INP3_USECONTROLQTY)}});
        primes([side] {
            INP3->VersionNo = 1;
            INP3->SP = side;
        });
        stampsRegister(*this, INP3->RegisterLogin, INP3->RegisterDate);
        stampsChange(*this, INP3->ChangeLogin);

        onOpen([this, side] { openFor(side); });
        onOpen({this, &PriceMaster::lockWhatIsSettled});
        afterAccepted(w.INP3_PRICEID, refusePunctuation("Warning: Price ID", Icon::Exclamation));
        onChange(w.INP3_SP, {this, &PriceMaster::followSide});
        onChange(w.INP3_MIXITEMBONUS, {this, &PriceMaster::keepModeOfUsedVersion});
        checks({mustFill(w.INP3_PRICEID),
                mustFill(w.INP3_VERSIONNO),
                mustFill(w.INP3_DESCRIPTION),
                mustFill(w.INP3_FROMDATE),
                mustFill(w.INP3_TODATE),
                {this, &PriceMaster::refuseIdOfOtherSide},
                {this, &PriceMaster::refuseExistingVersion},
                {this, &PriceMaster::refuseReversedDates},
                {this, &PriceMaster::refuseOverlap}});
        beforeSave({this, &PriceMaster::confirmRemovals});
        beforeWrite([this] {
            for (const Sql& rows : removals_)
                db::execute("delete from {}", rows);
        });
        audits(*this, [this](std::string_view verb) {
            return fmt::format("{} {} Price Master With PriceID : {}, VersionNo : {}",
                               deleting() ? "User " + GLO->CurrentLogin.get() : "User", verb, INP3->PriceID,
                               INP3->VersionNo);
        });
    }

private:
    void openFor(const std::string& side)
    {
        const bool sales = side == SalesSide;
        modesOffered_ = MixItemBonus() == 1;
        w.INP3_SOMAXDISCPL.show(sales);
        w.MODE.show(sales && modesOffered_);
        if (!sales)
            INP3->MixItemBonus = BonusMode::None;
    }

    void lockWhatIsSettled()
    {
        if (!changing())
            return;
        w.INP3_PRICEID.disable();
        w.INP3_VERSIONNO.disable();
        w.INP3_USECONTROLQTY.disable();
        std::ignore = attempt([this] {
            w.INP3_USECONTROLQTY.enable(!db::exists("select from PSTransHdr where PriceID = {}", INP3->PriceID));
        });
    }

    void followSide()
    {
        const bool sales = INP3->SP == SalesSide;
        w.MODE.show(sales && modesOffered_);
        if (!w.MODE.visible())
            INP3->MixItemBonus = BonusMode::None;
        if (!sales)
            INP3->UseControlQty = 0;
    }

    void keepModeOfUsedVersion()
    {
        if (INP3->FromDate.empty() && INP3->ToDate.empty())
            return;
        const bool used =
            db::exists("select from PSTransHdr where PriceID = {} and TrDate between coalesce({}, '-infinity'::date) "
                       "and {} union all select from WAPSOPlan where {}",
                       INP3->PriceID, INP3->FromDate, INP3->ToDate, ofVersion());
        if (!used)
            return;
        message("Access Denied !! Price Master already used in Transaction", "Warning");
        INP3->MixItemBonus.set(original(INP3->MixItemBonus));
    }

    Level refuseIdOfOtherSide()
    {
        if (!inserting())
            return LevelOk;
        const auto side =
            db::scalar<std::string>("select min(SP) from INPriceMaster where PriceID = {}", INP3->PriceID);
        if (side.empty() || INP3->SP == side)
            return LevelOk;
        const bool sales = INP3->SP == SalesSide;
        return refuse(w.INP3_PRICEID,
                      fmt::format("Price ID = {} has been used in {}.|It cannot reuse in {}", INP3->PriceID,
                                  sales ? "Purchase Price" : "Sales Price", sales ? "Sales Price" : "Purchase Price"));
    }

    Level refuseExistingVersion()
    {
        if (!inserting() || !db::exists("select from INPriceMaster where {}", ofVersion()))
            return LevelOk;
        return refuse(w.INP3_VERSIONNO,
                      fmt::format("Price ID = {} and Version No = {} already exist", INP3->PriceID, INP3->VersionNo));
    }

    Level refuseReversedDates()
    {
        if (INP3->FromDate.get() <= INP3->ToDate.get())
            return LevelOk;
        return refuse(w.INP3_TODATE, "To Date must be greater than or equal with From Date");
    }

    /// A held version may overlap any other.
    Level refuseOverlap()
    {
        const bool overlaps =
            INP3->Hold_.empty() && db::exists("select from INPriceMaster where PriceID = {} and VersionNo <> {} "
                                              "and Hold_ = 0 and FromDate <= {} and ToDate >= {}",
                                              INP3->PriceID, INP3->VersionNo, INP3->ToDate, INP3->FromDate);
        if (!overlaps)
            return LevelOk;
        if (changed(INP3->Hold_)) {
            INP3->Hold_ = 1;
            return refuse(w.INP3_HOLD_, "Cannot allow more than one price list to overlap dates");
        }
        return refuse(w.INP3_FROMDATE,
                      fmt::format("Ranges Date for Price ID = {} already exist.|Cannot create overlapped Price Master.",
                                  INP3->PriceID));
    }

    Level confirmRemovals()
    {
        removals_.clear();
        const auto [question, rows] = disallowedBy(INP3->MixItemBonus.as<BonusMode>());
        if (INP3->SP != SalesSide || !db::exists("select from {}", rows.front()))
            return LevelOk;
        if (!confirm(question, "Delete", Answer::No))
            return LevelStay;
        removals_ = rows;
        return LevelOk;
    }

    bool modesOffered_ = false;
    /// What the user has agreed to lose; it goes in the transaction that saves the version.
    std::vector<Sql> removals_;
};

} // namespace

void FTINPRICEMASTER(const std::string& side)
{
    PriceMaster{side}.run();
}

} // namespace stkbas
