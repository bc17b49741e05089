/*
 * Maintains the substitutes of one item: a list, the form that edits a link, and the selector of
 * candidates. The role steers all of it, since role "G" for gift kits admits other items, shows
 * the priority and skips the equivalence. allowedAs holds the rule on items for both the selector
 * and the form, so they cannot disagree. The caller must have put the parent item in GLO->ItemID
 * for the list and in INI26 for new links.
 */
#include "resources/windows/items/substitutes.h"

#include "frame/rules.h"
#include "stkbas/codes.h"
#include "stkbas/items.h"

namespace stkbas {
namespace {

constexpr Setting<> MixItemBonus{"MixItemBonus"};
constexpr const char* GiftKitRole = "G";

/// The items, under the prefix INI, that may stand in under a role.
Sql allowedAs(const std::string& role)
{
    // Blocked items are out under every role. A gift kit takes Normal items only; other roles take
    // material or manufactured ones.
    return sql("INI.Blocked = 0") &&
           (role == GiftKitRole ? equals(INI->ItemType, ItemType::Normal)
                                : sql("INI.ItemType in ({}, {})", ItemType::Material, ItemType::Manufactured));
}

class SubstituteForm : public FormProcedure<SubstituteFormWindow> {
public:
    SubstituteForm() : FormProcedure{"fTINSubstitute", INS}
    {
        primes([] {
            INS->ItemID = INI26->ItemID;
            INS->Role_ = "S";
        });
        always([this] {
            w.INS_PRIORITY.show(forGiftKit());
            w.INS_INTERCHG_.enable(!forGiftKit());
            w.INS_EQUIVALENCE.enable(!forGiftKit());
        });
        onChange(w.INS_ROLE_, {this, &SubstituteForm::followRole});
        // This goes before mustFill: an unsuitable ID is emptied first, and the empty field is
        // then what mustFill objects to.
        onChange(w.INS_SUBSTITUTEID, discardUnsuitableItem);
        afterAccepted(w.INS_SUBSTITUTEID, mustFill(w.INS_SUBSTITUTEID));
        afterAccepted(w.INS_SUBSTITUTEID, validateField);
        lookup(w.INS_SUBSTITUTEID, w.CALLLOOKUP_2, INI->ItemID, [] { TINITEM2(INS->Role_); })
            .describes(w.description, INI->Description)
            .onlyPicked();
        checks({{this, &SubstituteForm::requireEquivalence},
                {this, &SubstituteForm::refuseSecondLink},
                {this, &SubstituteForm::refuseUsedPriority},
                requireGiftKit});
        afterSave([this] { addReverseLink(); });
    }

private:
    static bool forGiftKit() { return INS->Role_ == GiftKitRole; }

    static void discardUnsuitableItem()
    {
        // The fetch also brings the item into INI, whose description the lookup shows beside the
        // ID.
        if (!INI->fetchWhere(equals(INI->ItemID, INS->SubstituteID) && allowedAs(INS->Role_)))
            INS->SubstituteID.clear();
    }

    void followRole()
    {
        // The gift kit choice stays in the list when the record already has that role, even with
        // the setting at 0, so an existing link can still show it.
        if (MixItemBonus() == 0 && !forGiftKit())
            std::erase_if(w.INS_ROLE_.choices, [](const Choice& role) { return role.value == GiftKitRole; });
        // Crossing between gift kit and other roles, measured against the stored role, drops the
        // substitute. From a stored "S" to "G" the sides differ and the ID is cleared; between two
        // other roles it is kept and only has to pass discardUnsuitableItem.
        if (forGiftKit() != (original(INS->Role_) == GiftKitRole))
            INS->SubstituteID.clear();
        discardUnsuitableItem();
    }

    Level requireEquivalence() { return forGiftKit() || INS->EQUIVALENCE > 0 ? LevelOk : stayOn(w.INS_EQUIVALENCE); }

    // Checked on insertion only, whereas a priority is checked on every save of a gift kit link.
    Level refuseSecondLink() { return inserting() ? refuseRepeated(w.INS_SUBSTITUTEID, "SubstituteID") : LevelOk; }
    Level refuseUsedPriority() { return forGiftKit() ? refuseRepeated(w.INS_PRIORITY, "Priority") : LevelOk; }

    /// Takes a new value back if another substitute of the item has it.
    Level refuseRepeated(Input& input, std::string_view label)
    {
        // An unchanged value is let through first, because an edited record would otherwise find
        // its own row and be refused. In equals the same field serves twice, as the column and as
        // the value to compare.
        if (!changed(input.field) || !db::exists("select from INSubstitute INS where ItemID = {} and {}", INS->ItemID,
                                                 equals(input.field, input.field)))
            return LevelOk;
        message(fmt::format("{}='{}' already exist.", label, input.field.value()), "Warning", Icon::Information);
        // The value is put back only after the message has quoted it.
        input.field.set(original(input.field));
        return stayOn(input);
    }

    // Refuses without naming a control, since what is lacking is a row for the parent item in
    // INGiftKitDtl and not an entry in this form.
    static Level requireGiftKit()
    {
        if (!forGiftKit() || db::exists("select from INGiftKitDtl where ItemID = {}", INS->ItemID))
            return LevelOk;
        message("Can not use Gift Kit Item Substitute because Item Parent not exists in Mix Item Bonus.", "Warning",
                Icon::Information);
        return LevelStay;
    }

    // Saving A with substitute B also stores B with substitute A, with the same role, equivalence
    // and priority. Changes run through here as well as insertions, but a reverse row that exists
    // is left as it is. The row is written by plain SQL, so it does not set off this hook again.
    void addReverseLink() const
    {
        if (deleting() || INS->AUTOREV_ != 1)
            return;
        db::execute("insert into INSubstitute (ItemID, SubstituteID, Role_, AUTOREV_, INTERCHG_, EQUIVALENCE, Priority)"
                    " values ({}, {}, {}, 1, {}, {}, {}) on conflict do nothing",
                    INS->SubstituteID, INS->ItemID, INS->Role_, INS->INTERCHG_, INS->EQUIVALENCE, INS->Priority);
    }
};

} // namespace

void TINSUBSTITUTE()
{
    ListProcedure<SubstituteList> list{"TINSubstitute"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    list.rows(w.LIST, INS)
        .join(INI, {INS->SubstituteID})
        .where(equals(INS->ItemID, GLO->ItemID))
        .editedBy(FTINSUBSTITUTE)
        .sortChoices({{"Substitute ID", INS->SubstituteID}, {"Description", INI->Description}, {"Role", INS->Role_}})
        .savesLayout();
    list.run();
}

void FTINSUBSTITUTE()
{
    SubstituteForm{}.run();
}

void TINITEM2(const std::string& role)
{
    ListProcedure<SubstituteSelector> list{"TINItem2"};
    list.rights({{"Insert"}, {"Change"}, {"Delete"}});
    // The same rule as in discardUnsuitableItem, so that an item picked here is not thrown out by
    // the form.
    list.rows(list.window().LIST, INI)
        .where(allowedAs(role))
        .sortChoices({{"ID", INI->ItemID}, {"Description", INI->Description}});
    list.run();
}

} // namespace stkbas
