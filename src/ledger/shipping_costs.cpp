/*
 * Maintains the rows that tie an entity, a type, an inventory G/L group and a contra account list
 * together. The checks cascade: the entity limits the types, entity and group together give an
 * inventory account, and that account limits the contra lists. A change higher up therefore clears
 * or rechecks what hangs below it. The pickers at the end share their basic conditions with the
 * checks, so the helpers at the top affect both.
 */
#include "resources/windows/ledger/shipping_costs.h"

#include "frame/scope.h"
#include "platform/values/text.h"
#include "stkbas/codes.h"
#include "stkbas/ledger.h"

#include <utility>

namespace stkbas {
namespace {

/// The entity's debit adjustments whose numbers are not typed.
Sql shippingTypesOf(const Value& entity)
{
    return equals(QWT->Transcode, TransCode::DebitAdjustment) && sql("QWT.Numbering not in ('0', '')") &&
           equals(QWT->EntityID, entity);
}

Sql inventoryListsOf(int account)
{
    // `strpos` counts from 1 and gives 0 when the text is absent, so 'IN' qualifies at whatever
    // position it stands in Module_.
    return equals(INRP->COAID, account) && sql("strpos(INRP.Module_, 'IN') > 0");
}

/// No check says a word or holds the cursor: a value that is refused is cleared, with whatever depends on it.
class ShippingCost : public FormProcedure<ShippingCostForm> {
public:
    ShippingCost() : FormProcedure{"fTINShippingCost", INSHC}
    {
        primes([] { INSHC->EntityID = GLO->CurrentEntityID; });
        onOpen({this, &ShippingCost::describeRow});
        refers(w.ENTITY, QWE->EntityID, TQWENTITY, &ShippingCost::checkEntity);
        refers(
            w.TYPE, QWT->TrType, [] { SELECTQWTRTYPE_SHIPCOST(INSHC->EntityID); }, &ShippingCost::checkType);
        refers(w.GROUP, ING->ID, SELECTINGLGROUP_SHIPCOST, &ShippingCost::checkGroup);
        // The lambda reads `groupAccount_` when the lookup is used, not when the form is built, so
        // the picker follows the latest entity and group.
        refers(
            w.CONTRA, INRP->ListID, [this] { SELECT_CONTRAACCLIST_ENTITY(groupAccount_); },
            &ShippingCost::checkContraList);
        // Entity and group can be entered only for a new row; on a change, type and contra list
        // remain open.
        w.ENTITY.ENTRY.enable(!changing());
        w.GROUP.ENTRY.enable(!changing());
    }

private:
    using Reference = ShippingCostForm::Reference;

    void refers(Reference& reference, Field& key, std::function<void()> selector, void (ShippingCost::*check)())
    {
        Entry& entry = reference.ENTRY;
        onChange(entry, {this, check});
        picks(reference.LOOKUP, entry, key, std::move(selector));
    }

    // Fetches the four referenced rows for their descriptions only and clears nothing, even if a
    // stored reference no longer meets the checks. It also seeds `groupAccount_`, against which
    // checkGroup later compares.
    void describeRow()
    {
        QWE->fetch(INSHC->EntityID);
        QWT->fetch(INSHC->TRType);
        ING->fetch(INSHC->GLGroupID);
        INRP->fetch(INSHC->ListID);
        w.ENTITY.description = QWE->Description;
        w.TYPE.description = QWT->Description;
        w.GROUP.description = ING->Description;
        w.CONTRA.description = INRP->Description;
        groupAccount_ = readGroupAccount();
    }

    void checkEntity()
    {
        const bool found = QWE->fetch(INSHC->EntityID);
        // Type and contra list were chosen for the former entity, so they go when the entity is
        // unknown or differs from the previous entry. Entering the same entity again keeps them.
        if (!found || INSHC->EntityID.value() != w.ENTITY.ENTRY.previous()) {
            w.TYPE.clear();
            w.CONTRA.clear();
        }
        keepIf(found, w.ENTITY, QWE->Description);
        // The account is stored per group and entity, so a group that stays must be read again
        // under the new entity.
        if (found && !INSHC->GLGroupID.empty())
            checkGroup();
    }

    void checkType()
    {
        // Searching by key and picker condition together refuses a type that exists but does not
        // belong to this entity.
        keepIf(QWT->fetchWhere(equals(QWT->TrType, INSHC->TRType) && shippingTypesOf(INSHC->EntityID)), w.TYPE,
               QWT->Description);
    }

    void checkGroup()
    {
        keepIf(ING->fetch(INSHC->GLGroupID) && ING->X == GLGroupType::PurchaseShipping, w.GROUP, ING->Description);
        const int account = readGroupAccount();
        // `std::exchange` stores the new account and returns the old one. Going from 1200 to 1300
        // clears the contra list, while 1200 followed by 1200 keeps it. An account of 0 clears it
        // even if it was 0 before, since no list can be matched to it.
        if (std::exchange(groupAccount_, account) != account || account == 0)
            w.CONTRA.clear();
    }

    void checkContraList()
    {
        keepIf(INRP->fetchWhere(equals(INRP->ListID, INSHC->ListID) && inventoryListsOf(groupAccount_)), w.CONTRA,
               INRP->Description);
    }

    // Clearing comes last: a row may be fetched and still be unacceptable, such as a group of
    // another type, and its description must not be written after the reference was emptied.
    static void keepIf(bool acceptable, Reference& reference, const TextField& description)
    {
        reference.description = description;
        if (!acceptable)
            reference.clear();
    }

    static int readGroupAccount()
    {
        return db::scalar<int>("select Inventory_Acc from INGLGroupDtl where ID = {} and EntityID = {}",
                               INSHC->GLGroupID, INSHC->EntityID);
    }

    /// The group's inventory account in the entity, to which the contra list must belong.
    int groupAccount_ = 0;
};

} // namespace

void TINSHIPPINGCOST()
{
    ListProcedure<ShippingCostList> list{"TINShippingCost"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    list.rows(w.LIST, INSHC)
        .orderBy({INSHC->EntityID, INSHC->TRType, INSHC->GLGroupID})
        .editedBy(FTINSHIPPINGCOST)
        .sortChoices({{"Entity ID", INSHC->EntityID},
                      {"Type", INSHC->TRType},
                      {"IN GL Group ID", INSHC->GLGroupID},
                      {"Contra Acc List ID", INSHC->ListID}})
        .savesLayout();
    list.run();
}

void FTINSHIPPINGCOST()
{
    ShippingCost{}.run();
}

void SELECTQWTRTYPE_SHIPCOST(const std::string& entity)
{
    ListProcedure<ShippingTypeList> list{"SelectQWTRType_ShipCost"};
    list.rows(list.window().LIST, QWT)
        .where(shippingTypesOf(clipped(entity)))
        .sortChoices({{"Type", QWT->TrType},
                      {"Site ID", QWT->SiteID},
                      {"Description", QWT->Description},
                      {"Entity ID", QWT->EntityID}});
    list.run();
}

void SELECT_CONTRAACCLIST_ENTITY(int account)
{
    ListProcedure<ContraAccountList> list{"Select_ContraAccList_Entity"};
    // Besides matching the account, a list needs an account in GLC7 that is not blocked. The
    // configuration value '0' lets every entity through and '1' requires a link to the login; for
    // any other value the case yields null, so no row passes.
    list.rows(list.window().LIST, INRP)
        .join(GLC7, {INRP->COAID})
        .where(
            inventoryListsOf(account) && equals(GLC7->Blocked, 0) &&
            sql("case GetConfig('KTV_CounterAcc_UserLimited', 'G', 'G', '0') when '0' then true when '1' then {} end",
                entityLinkedToLogin(GLC7->EntityID)))
        .sortChoices(
            {{"Contra Acc List ID", INRP->ListID}, {"Account Code", INRP->Code}, {"Description", INRP->Description}});
    list.run();
}

} // namespace stkbas
