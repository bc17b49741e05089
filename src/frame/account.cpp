/*
 * Lets a user name an account by code or by number while the row keeps its COAID, and lists the
 * accounts to pick from. The rule's handlers work through one account buffer: a check or a pick
 * fetches an account into it, the tests read it there, and the reference and descriptions are then
 * copied from it. The last reference shown is remembered, so that a change made elsewhere is
 * noticed after the next event and the descriptions are read again.
 */
#include "frame/account.h"

#include "frame/list.h"
#include "frame/sort_choices.h"

#include <algorithm>

namespace stkbas {
namespace {

struct AccountList : ListDefinition {
    explicit AccountList(const AccountSelector& selector) : ListDefinition{selector.title}
    {
        GLCOARecord& account = selector.accounts;
        LIST.columns.emplace_back(account.Code_, "Account Code", "s100");
        if (selector.detail == AccountSelector::Entity)
            LIST.columns.emplace_back(account.EntityID, "Entity ID", "s10");
        else
            LIST.columns.emplace_back(account.COAID, "Account ID", "n-14");
        // NumberAndType has taken the else branch above as well, so it shows code, account ID,
        // type and description.
        if (selector.detail == AccountSelector::NumberAndType)
            LIST.columns.emplace_back(account.AccType, "Type", "s1");
        LIST.columns.emplace_back(account.LongDesc, "Description", "s100");
    }

    List LIST;

    Layout layout() override { return LIST; }
};

} // namespace

// By code, typing changes only the text in `code`, and the reference follows once the account is
// accepted. By number, the entry writes into the reference itself. Which field the entry is bound
// to is the only record of the naming, and row() and AccountRule compare its address to find out.
AccountField::AccountField(Field& coaid, std::string prompt, Naming naming)
    : reference{coaid}, ENTRY{naming == ByCode ? code : coaid,
                              std::move(prompt),
                              naming == ByCode ? "s100" : "n-14",
                              {.width = naming == ByCode ? 16 : 8}}
{}

Layout AccountField::row()
{
    return ALL(&ENTRY.field == &code ? Row{ENTRY, LOOKUP, DESCRIPTION} : Row{ENTRY, LOOKUP, CODE, DESCRIPTION});
}

AccountRule& namesAccount(Procedure& procedure, AccountField& field, GLCOARecord& accounts,
                          std::function<void()> selector)
{
    // The three handlers share ownership of the rule, so the returned reference, meant for
    // chaining further conditions, stays valid while the procedure keeps them.
    const auto rule = std::make_shared<AccountRule>(procedure, field, accounts, std::move(selector));
    procedure.afterAccepted(field.ENTRY, [rule] { return rule->check(); });
    procedure.picks(field.LOOKUP, field.ENTRY, [rule] { return rule->browse(); });
    procedure.always([rule] { rule->follow(); });
    return *rule;
}

AccountRule::AccountRule(Procedure& procedure, AccountField& field, GLCOARecord& accounts,
                         std::function<void()> selector)
    : procedure_{procedure}, field_{field}, accounts_{accounts}, name_{&field.ENTRY.field == &field.code
                                                                           ? static_cast<Field&>(accounts.Code_)
                                                                           : accounts.COAID},
      selector_{std::move(selector)}
{
    // Code and description are the first entries of the same list that describes() extends, so
    // show() and follow() need no special case for them.
    describes(field.code, accounts.Code_).describes(field.description, accounts.LongDesc);
}

AccountRule& AccountRule::ofKind(AccountKind kind)
{
    return passes([this, kind] { return accounts_.SystemAcc_ == kind; });
}

AccountRule& AccountRule::ofEntity(const Field& entity)
{
    // The entity is read at each test, so a later change of it counts. The field must outlive the
    // rule.
    return passes([this, &entity] { return accounts_.EntityID.value() == entity.value(); });
}

AccountRule& AccountRule::passes(std::function<bool()> test)
{
    tests_.push_back(std::move(test));
    return *this;
}

AccountRule& AccountRule::describes(Field& description, const Field& from)
{
    descriptions_.emplace_back(&description, &from);
    return *this;
}

AccountRule& AccountRule::browsesWhenUnknown()
{
    browsesWhenUnknown_ = true;
    return *this;
}

AccountRule& AccountRule::keepsRefusedCode()
{
    keepsRefusedCode_ = true;
    return *this;
}

AccountRule& AccountRule::alsoOnOk()
{
    alsoOnOk_ = true;
    return *this;
}

AccountRule& AccountRule::testedLater()
{
    testedLater_ = true;
    return *this;
}

AccountRule& AccountRule::onlyPicked()
{
    unpicked_ = Unpicked::Stays;
    return *this;
}

// Runs the tests even under testedLater(), where a failure leaves the entry as typed; otherwise
// refuse() clears it.
Level AccountRule::require()
{
    if (!fetchNamed() || !usable())
        return testedLater_ ? stayOn(field_.ENTRY) : refuse();
    show();
    return LevelOk;
}

Level AccountRule::check()
{
    // When OK accepts the inputs again, the account is not looked up a second time unless
    // alsoOnOk() asked for it.
    if (procedure_.reaccepting())
        return alsoOnOk_ ? require() : LevelOk;
    // The fetch stands first because it must also run for an empty entry: show() below copies
    // whatever the buffer then holds.
    if (!fetchNamed() && !field_.ENTRY.field.empty()) {
        if (!browsesWhenUnknown_ || !procedure_.pick(selector_))
            return refuse();
        // The selector has left its pick in the account buffer, so the entry takes its code or
        // number from there and the tests below see the picked account.
        field_.ENTRY.field.set(name_);
    }
    if (!field_.ENTRY.field.empty() && !testedLater_ && !usable())
        return refuse();
    show();
    return LevelOk;
}

Level AccountRule::browse()
{
    // The selector opens on what is being typed, be it a code that no account has.
    const Value shown = procedure_.shownValue(field_.ENTRY);
    if (!accounts_.fetchWhere(equals(name_, shown)))
        name_.set(shown);
    return procedure_.pickInto(field_.ENTRY, name_, selector_, unpicked_);
}

// Runs after every event, so it returns at once while the reference is unchanged. `shown_` starts
// at 0, so a reference of 0 on opening needs no read, and show() sets it too, so an account just
// accepted is not fetched again.
void AccountRule::follow()
{
    if (field_.reference.value() == shown_)
        return;
    // Noted before the read, so that a read that fails is not tried again after every event.
    shown_ = field_.reference.value();
    accounts_.fetch(shown_);
    for (const auto& [description, from] : descriptions_)
        description->set(*from);
}

bool AccountRule::fetchNamed()
{
    return accounts_.fetchWhere(equals(name_, field_.ENTRY.field));
}

// Judges the account in the buffer, so a fetch must come first. Without added tests, not being
// blocked is enough.
bool AccountRule::usable() const
{
    return accounts_.Blocked == 0 && std::ranges::all_of(tests_, [](const auto& test) { return test(); });
}

/// Makes the account in the buffer the field's.
void AccountRule::show()
{
    field_.reference.set(accounts_.COAID);
    shown_ = field_.reference.value();
    for (const auto& [description, from] : descriptions_)
        description->set(*from);
}

Level AccountRule::refuse()
{
    // Saved first, because show() overwrites the code from the cleared buffer. For a blocked
    // "4100" the reference is emptied, and "4100" is put back only under keepsRefusedCode().
    // follow() leaves it there, since show() has already noted the emptied reference.
    const std::string typed = field_.code;
    accounts_.clear();
    show();
    if (keepsRefusedCode_)
        field_.code = typed;
    return stayOn(field_.ENTRY);
}

// An absent kind or entity adds an empty condition, so with neither given the list holds every
// account that is not blocked.
void selectAccount(const AccountSelector& selector)
{
    ListProcedure<AccountList> list{selector.name, selector};
    auto& w = list.window();
    GLCOARecord& account = selector.accounts;
    list.rows(w.LIST, account)
        .where(equals(account.Blocked, 0))
        .where(selector.kind ? equals(account.SystemAcc_, *selector.kind) : Sql{})
        .where(selector.entity ? equals(account.EntityID, *selector.entity) : Sql{})
        .sortChoices(everyColumnOf(w.LIST));
    list.run();
}

} // namespace stkbas
