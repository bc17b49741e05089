/*
 * Maintains the accounts that an inventory G/L group posts to, one row for each entity. The list
 * shows the rows of the group in ING, and the form decides from the settings which accounts to
 * offer, hiding the rest. Each account entry is tied to a record buffer and a selector that fills
 * that same buffer, and the list joins the main accounts through the same buffers. The selectors
 * take the entity from ING2, so it has to be chosen before any account.
 */
#include "resources/windows/ledger/gl_group_accounts.h"

#include "frame/rules.h"
#include "frame/scope.h"
#include "records/suite.h"
#include "stkbas/codes.h"
#include "stkbas/ledger.h"

#include <algorithm>

namespace stkbas {
namespace {

/// 1 posts a shipment that is not invoiced to goods in transit, and not to the temporary sales accounts.
constexpr Setting<> UseAltSalesJournal{"UseAltSalesJournal"};

// Used by the selector and by the form's own check, so both demand the same kind of account.
struct InventoryAccount {
    AccountKind kind;
    const char* selectorTitle;
};

/// What the inventory account of the row in the buffer must be, by the type of its group.
InventoryAccount inventoryAccount()
{
    // The type is read from the database at each call, by the group ID of the row in ING2. Types
    // without a case, such as PurchaseShipping or ExpenseRevenue, call for a non-system account.
    switch (db::scalar<GLGroupType>("select X from INGLGroup where ID = {}", ING2->ID)) {
    case GLGroupType::Normal: return {AccountKind::Inventory, "Select Inventory Account"};
    case GLGroupType::APAdvance: return {AccountKind::APAdvance, "Select AP Advance Account"};
    case GLGroupType::ARAdvance: return {AccountKind::ARAdvance, "Select AR Advance Account"};
    case GLGroupType::FixedAssets: return {AccountKind::FixedAsset, "Select Fixed Asset Account"};
    default: return {AccountKind::NonSystem, "Select Non System Account"};
    }
}

class GLGroupAccounts : public FormProcedure<GLGroupAccountsForm> {
public:
    GLGroupAccounts() : FormProcedure{"fINGLGroupDtl2", ING2}
    {
        primes([] { ING2->ID = ING->ID; });
        fills(w.ENTITY, QWE->EntityID, QWE->Description);
        afterAccepted(w.ING2_ID, validateField);
        onOpen({this, &GLGroupAccounts::offerAccounts});
        always([this] { lockEntityOnceAnAccountIsNamed(); });
    }

private:
    // The defaults describe the common entry: buffer GLC7, selector SELECTGLCOANEW(0) and an
    // inventory account. The table in offerAccounts names only what differs.
    struct Account {
        AccountField& field;
        bool offered;
        GLCOARecord& buffer = GLC7;
        std::function<void()> selector = [] { SELECTGLCOANEW(0); };
        std::function<AccountKind()> kind = [] { return AccountKind::Inventory; };
    };

    void offerAccounts()
    {
        const bool manufacturing = PP_UseMFModule() != 0;
        const bool altJournal = UseAltSalesJournal() == 1;
        const bool sales = db::scalar<int>("select UseGLItemAccounts_ from QWSetup") == 1;
        // The temporary accounts and the transit ones exclude each other. With item accounts in
        // use and the alternative journal off, the temporaries are offered; with it on, IN_TRANSIT
        // and CUSTOMER_DIFF take their place.
        const bool temporary = sales && !altJournal;

        const Account accounts[]{
            {w.INVENTORY, true, GLC7, SELECTGLCOA_INVACC, [] { return inventoryAccount().kind; }},
            {w.COGS, true, GLC, SELECTGLCOANEW2},
            {w.IN_TRANSIT, altJournal},
            {w.CUSTOMER_DIFF, altJournal && sales},
            {w.SALES_TEMP, temporary, GLC2, SELECTGLCOANEW9},
            {w.SALES, sales, GLC3, SELECTGLCOANEW8},
            {w.RETURN_TEMP, temporary, GLC1, SELECTGLCOANEW6},
            {w.RETURN, sales, GLC11, SELECTGLCOANEW7},
            {w.ITEM_DISC_TEMP, temporary},
            {w.ITEM_DISC, sales},
            {w.INVOICE_DISC_TEMP, temporary},
            {w.INVOICE_DISC, sales},
        };
        // Accounts that are not offered go through here too, since offer is also what hides them.
        for (const Account& account : accounts)
            offer(account);
        // Three groups of three give nine accounts, offered only with the manufacturing module.
        // The argument 1 makes the selector list the same kind that the check demands.
        for (auto* variances : {&w.OF_INVENTORY, &w.OF_WIP, &w.OF_COGS}) {
            for (AccountField* field : {&variances->MATERIAL, &variances->OVERHEAD, &variances->LABOR})
                offer({*field, manufacturing, GLC7, [] { SELECTGLCOANEW(1); },
                       [] { return AccountKind::WipOrVariance; }});
        }

        w.UNINVOICED.show(altJournal);
        w.SALES_TAB.show(sales);
        w.DISCOUNT_TAB.show(sales);
        w.COST_TAB.show(manufacturing);
    }

    /// OK passes over an account that is hidden, so it keeps what it has.
    void offer(const Account& account)
    {
        account.field.ALL.show(account.offered);
        // The check captures `account` by value because the table and the temporaries above are
        // gone once offerAccounts returns. The kind is worked out when the check runs, so the
        // inventory account follows the group's type at that moment.
        namesAccount(*this, account.field, account.buffer, account.selector)
            .ofEntity(ING2->EntityID)
            .passes([account] { return account.buffer.SystemAcc_ == account.kind(); })
            .alsoOnOk();
        // Hidden accounts are recorded as well, so one that still holds a value keeps the entity
        // locked.
        references_.push_back(&account.field.reference);
    }

    // The accounts are looked up within the entity, so a new entity would leave those already
    // named belonging to the old one. Emptying every account unlocks it again.
    void lockEntityOnceAnAccountIsNamed() { w.ENTITY.enable(std::ranges::all_of(references_, &Field::empty)); }

    std::vector<const Field*> references_;
};

void selectGroupAccount(std::string name, GLCOARecord& buffer, AccountKind kind = AccountKind::Inventory)
{
    selectAccount({std::move(name), buffer, kind, ING2->EntityID.get()});
}

} // namespace

void TINGLGROUPDTL()
{
    ListProcedure<GLGroupAccountsList> list{"TINGLGroupDtl"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    // The account table is joined six times, so each join needs a buffer of its own; they are the
    // ones the form uses for the same fields.
    list.rows(w.LIST, ING2)
        .join(GLC7, {ING2->Inventory_Acc})
        .join(GLC, {ING2->COGS_Acc})
        .join(GLC2, {ING2->Sales_Temp_Acc})
        .join(GLC3, {ING2->Sales_Acc})
        .join(GLC1, {ING2->SalesReturn_TempAcc})
        .join(GLC11, {ING2->SalesReturn_Acc})
        .where(equals(ING2->ID, ING->ID) && userLimited(KTV_Item_UserLimited(), entityLinkedToLogin(ING2->EntityID)))
        .editedBy(FINGLGROUPDTL2)
        .sortChoices({{"ID", ING2->ID},
                      {"Entity ID", ING2->EntityID},
                      {"Inventory Account", GLC7->Code_},
                      {"COGS Account", GLC->Code_},
                      {"SalesTemp Acc", GLC2->Code_},
                      {"Sales Acc", GLC3->Code_},
                      {"Sales Ret Temp Acc", GLC1->Code_},
                      {"Sales Return Acc", GLC11->Code_}});
    // The alternative journal does without the temporary accounts, and the form hides them under
    // the same setting.
    if (UseAltSalesJournal() == 1) {
        w.LIST.column(GLC2->Code_).hide();
        w.LIST.column(GLC1->Code_).hide();
    }
    list.run();
}

void FINGLGROUPDTL2()
{
    GLGroupAccounts{}.run();
}

void SELECTGLCOANEW(int variances)
{
    selectGroupAccount("SelectGLCOANew", GLC7, variances != 0 ? AccountKind::WipOrVariance : AccountKind::Inventory);
}

// This selector and the four after it differ only in name and buffer. The buffer must be the one
// that offerAccounts pairs with the selector, or the form would check a record that the user did
// not pick.
void SELECTGLCOANEW2()
{
    selectGroupAccount("SelectGLCOANew2", GLC);
}

void SELECTGLCOANEW6()
{
    selectGroupAccount("SelectGLCOANew6", GLC1);
}

void SELECTGLCOANEW7()
{
    selectGroupAccount("SelectGLCOANew7", GLC11);
}

void SELECTGLCOANEW8()
{
    selectGroupAccount("SelectGLCOANew8", GLC3);
}

void SELECTGLCOANEW9()
{
    selectGroupAccount("SelectGLCOANew9", GLC2);
}

void SELECTGLCOA_INVACC()
{
    // Kind and title both follow from the group's type, so the window says what it lists.
    const auto [kind, title] = inventoryAccount();
    selectAccount({"SelectGLCOA_InvAcc", GLC7, kind, ING2->EntityID.get(), AccountSelector::Entity, title});
}

} // namespace stkbas
