#pragma once

#include "frame/procedure.h"
#include "records/ledger.h"

/// A row refers to an account by its COAID, but users name it by its code.
namespace stkbas {

/// GLCOA's `SystemAcc_`.
enum class AccountKind {
    NonSystem = 0,
    Inventory = 1,
    Receivable = 2,
    Payable = 3,
    ARAdvance = 4,
    APAdvance = 5,
    CashOrBank = 6,
    FixedAsset = 7,
    WipOrVariance = 8,
    RetainedEarnings = 9,
    Tax = 10,
};

/// An account in a definition: its entry, the "..." button and its description, which `row()` puts into a layout.
struct AccountField {
    /// ByNumber has the COAID typed, and shows the code beside it.
    enum Naming { ByCode, ByNumber };

    AccountField(Field& coaid, std::string prompt, Naming naming = ByCode);

    Layout row();

    Field& reference;
    TextField code{100};
    TextField description{100};

    /// Hides or disables the whole.
    Group ALL;
    Entry ENTRY;
    Button LOOKUP{"..."};
    Display CODE{code, "s100", {.width = 12}};
    Display DESCRIPTION{description, "s100", {.width = 30}};
};

/// The rule of an account field: see namesAccount.
///
/// The code and the description follow the reference, so a form that clears the reference has cleared them too. An
/// account that the user names is taken when it exists, is not blocked and passes the tests. Any other is cleared,
/// without a message, and the cursor stays. An emptied entry means no account.
class AccountRule {
public:
    AccountRule(Procedure& procedure, AccountField& field, GLCOARecord& accounts, std::function<void()> selector);

    AccountRule& ofKind(AccountKind kind);
    AccountRule& ofEntity(const Field& entity);
    /// Any other test, which finds the account in its buffer.
    AccountRule& passes(std::function<bool()> test);

    /// Keeps a further field of the window filled from the account's buffer.
    AccountRule& describes(Field& description, const Field& from);
    /// Opens the selector for a code that names no account.
    AccountRule& browsesWhenUnknown();
    /// Leaves a refused code in the entry, to be mended.
    AccountRule& keepsRefusedCode();
    /// Has OK test the account again when it comes to the entry, and stay on an empty one.
    AccountRule& alsoOnOk();
    /// Takes any account that exists, and leaves the tests to require().
    AccountRule& testedLater();
    /// Has the button's selector, left without a pick, leave the entry as it was.
    AccountRule& onlyPicked();

    /// Stays on the entry unless it names an account that passes: for a form's list of checks.
    Level require();

private:
    friend AccountRule& namesAccount(Procedure&, AccountField&, GLCOARecord&, std::function<void()>);
    Level check();
    Level browse();
    void follow();

    bool fetchNamed();
    bool usable() const;
    void show();
    Level refuse();

    Procedure& procedure_;
    AccountField& field_;
    GLCOARecord& accounts_;
    /// The field of the account that the entry holds.
    Field& name_;
    std::function<void()> selector_;
    std::vector<std::function<bool()>> tests_;
    std::vector<std::pair<Field*, const Field*>> descriptions_;
    Value shown_ = 0;
    bool browsesWhenUnknown_ = false;
    bool keepsRefusedCode_ = false;
    bool alsoOnOk_ = false;
    bool testedLater_ = false;
    Unpicked unpicked_ = Unpicked::IsAccepted;
};

/// Gives an account field its rule, which lives as long as the procedure. The selector leaves its pick in `accounts`.
///
///     namesAccount(form, w.COGS, GLC, SELECTGLCOA2).ofKind(AccountKind::Inventory).ofEntity(ING2->EntityID);
AccountRule& namesAccount(Procedure& procedure, AccountField& field, GLCOARecord& accounts,
                          std::function<void()> selector);

/// A window that picks one of the accounts that are not blocked.
struct AccountSelector {
    /// What stands between the code and the description.
    enum Detail { Entity, Number, NumberAndType };

    std::string name;
    GLCOARecord& accounts;
    std::optional<AccountKind> kind;
    std::optional<std::string> entity;
    Detail detail = Entity;
    std::string title = "Select Account Code";
};

void selectAccount(const AccountSelector& selector);

} // namespace stkbas
