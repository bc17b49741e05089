/*
 * Gives windows their rights, report buttons, calls to other procedures and lookups. Setup methods
 * such as opens() and lookup() attach handlers and also record what the window leads to, which a
 * write survey can collect instead of opening the window. prepare() checks and applies the rights
 * before the window opens, and refreshRights() applies them again later. A Lookup ties an entry to
 * a row: accepting the entry runs check(), its button runs browse(), and both read the row through
 * fetch() and open the selector through choose().
 */
#include "frame/procedure.h"

#include "frame/print.h"
#include "frame/survey.h"

namespace stkbas {

Procedure::Procedure(std::string name, Definition& definition) : WindowManager{std::move(name)}
{
    setTitle(definition.title);
}

Procedure::~Procedure()
{
    // Here, and not as the window closes, so that it is also done when the thread is ended under it.
    if (reportClosing_)
        reportClosing_();
}

void Procedure::rights(std::string key, std::vector<Right> afterAccess)
{
    rightsKey_ = std::move(key);
    rights_ = std::move(afterAccess);
}

Level Procedure::prepare()
{
    // During a survey the window is handed over and refused before any rights are asked, so it
    // never opens.
    if (WriteSurveyor* surveyor = WriteSurveyor::active()) {
        surveyor->take(*this);
        return LevelRefused;
    }
    if (!rightsKey_)
        return LevelOk;
    const RightsMask mask = ds_Allowed(*rightsKey_);
    // The lowest bit is Access; the rights after it have the values 2, 4, 8 and so on, in the
    // order in which they were given.
    if ((mask & 1U) == 0) {
        ds_GatekeepMessage(Gatekeeping::AccessRestricted);
        return LevelRefused;
    }
    applyRights(mask);
    return LevelOk;
}

void Procedure::refreshRights()
{
    try {
        if (rightsKey_)
            applyRights(ds_Allowed(*rightsKey_));
    } catch (const db::Error&) {
        // The rights stay as they were. Whatever the user does next needs the database too, and will say so.
    }
}

void Procedure::applyRights(RightsMask mask)
{
    // All are allowed first, as two rights may guard one control.
    for (const bool allowing : {true, false}) {
        // With a mask of 5, Access and the second right are held. The first pass allows
        // everything; the second skips the right with bit 4 and withdraws what the one with bit 2
        // guards, even if both guard the same control.
        for (RightsMask bit = 1; const Right& right : rights_) {
            bit <<= 1U;
            if (!allowing && (mask & bit) != 0)
                continue;
            for (const Guard* guard : {&right.guard, &right.alsoGuards}) {
                for (Guarded* guarded : guard->hidden)
                    guarded->show(allowing, Guarded::Layer::Rights);
                for (Guarded* guarded : guard->disabled)
                    guarded->enable(allowing, Guarded::Layer::Rights);
            }
        }
    }
}

Level Procedure::takeKey(Key key, Control* selected)
{
    if (key != Key::RightsEditor || !rightsKey_)
        return WindowManager::takeKey(key, selected);
    // The names follow the order of the mask's bits, so Access must come first.
    std::vector<std::string> names{"Access"};
    for (const Right& right : rights_)
        names.push_back(right.name);
    ds_SetAccess(*rightsKey_, names);
    return LevelOk;
}

void Procedure::calls(const Button* button, std::initializer_list<std::string> routines)
{
    for (const std::string& routine : routines)
        calls_.emplace_back(button, routine);
}

void Procedure::prints(Button& button, std::string reportNumber, std::string title)
{
    button.show(true, Guarded::Layer::Frame);
    // The bound names are read when the button is pressed, so names bound after this call count
    // too.
    handles(button, [this, reportNumber = std::move(reportNumber), title = std::move(title)] {
        PrintButtonReport(reportNumber, title, boundNames_);
    });
}

void Procedure::opens(Button& button, std::function<void()> procedure, std::function<bool()> condition)
{
    // leadsTo() gets its copy first, because the handler below takes the procedure by move.
    leadsTo(&button, procedure);
    handles(button, [this, procedure = std::move(procedure), condition = std::move(condition)] {
        if (!condition || condition())
            call(RequestNone, procedure);
        // Also done when the condition refused.
        refreshLists();
    });
}

void Procedure::starts(Button& button, std::function<void()> starter)
{
    leadsTo(&button, starter);
    handles(button, std::move(starter));
}

void Procedure::leadsTo(const Guarded* by, std::function<void()> procedure, Request request)
{
    opened_.push_back({by, std::move(procedure), request});
}

Lookup& Procedure::lookup(Entry& entry, Field& key, std::function<void()> selector)
{
    leadsTo(&entry, selector, RequestSelect);
    // Held by pointer, so that the rule keeps its address as lookups_ grows; the entry's rule and
    // the caller refer to it.
    Lookup& rule = *lookups_.emplace_back(std::make_unique<Lookup>(*this, entry, key, std::move(selector)));
    afterAccepted(entry, {&rule, &Lookup::check});
    return rule;
}

Lookup& Procedure::lookup(Entry& entry, Button& button, Field& key, std::function<void()> selector)
{
    Lookup& rule = lookup(entry, key, std::move(selector));
    picks(button, entry, {&rule, &Lookup::browse});
    return rule;
}

bool Procedure::pick(const std::function<void()>& selector)
{
    return request() != RequestView && call(RequestSelect, selector);
}

Level Procedure::pickInto(Entry& entry, const Field& key, const std::function<void()>& selector, Unpicked unpicked)
{
    return pick(selector) ? change(entry, Value{key.value()}) : leftUnpicked(entry, unpicked);
}

Level Procedure::leftUnpicked(Entry& entry, Unpicked unpicked)
{
    const Level level = unpicked == Unpicked::IsAccepted ? acceptAsIs(entry) : LevelOk;
    // The cursor stays unless accepting the entry gave another level, which is then passed on.
    return level == LevelOk ? stayOn(entry) : level;
}

void Procedure::picks(Button& button, Entry& entry, Rule action)
{
    handles(button, std::move(action));
    browses(button, entry);
    // The rule outlives this call and refers to both controls, so they must last as long as the
    // window's rules.
    always([&] { button.enable(entry.editable(), Guarded::Layer::Frame); });
}

void Procedure::picks(Button& button, Entry& entry, Field& key, std::function<void()> selector, Unpicked unpicked)
{
    leadsTo(&button, selector, RequestSelect);
    picks(button, entry, [this, &entry, &key, selector = std::move(selector), unpicked] {
        // The selector finds its starting point in the key's buffer, so this must precede the
        // opening.
        key.set(shownValue(entry));
        return pickInto(entry, key, selector, unpicked);
    });
}

void Procedure::reportsToSecurity()
{
    post([this] {
        // The closing report is set only after this call, so a window that never got this far does
        // not report a closing.
        MYACCESSECURITY(1, name());
        reportClosing_ = [this] { MYACCESSECURITY(2, name()); };
    });
}

void Procedure::countsAsOpenWindow()
{
    post([this] {
        SETCOUNTWINDOW(1);
        reportClosing_ = [] { SETCOUNTWINDOW(0); };
    });
}

Lookup::Lookup(Procedure& procedure, Entry& entry, Field& key, std::function<void()> selector)
    : procedure_{procedure}, entry_{entry}, key_{key}, selector_{std::move(selector)}
{}

Lookup& Lookup::describes(Field& description, const Field& from)
{
    // One rule serves all the descriptions. `described_` starts without a value, which differs
    // even from an empty entry, so the first run always reads the row.
    if (descriptions_.empty()) {
        procedure_.always([this] {
            if (described_ != entry_.field.value())
                fetch();
        });
    }
    descriptions_.emplace_back(&description, &from);
    return *this;
}

Lookup& Lookup::alsoOnOk()
{
    alsoOnOk_ = true;
    return *this;
}

Lookup& Lookup::onlyPicked()
{
    unpicked_ = Unpicked::Stays;
    return *this;
}

Lookup& Lookup::where(std::function<Sql()> condition)
{
    // Kept as a function and called at each fetch, so it can use the values of that moment.
    condition_ = std::move(condition);
    return *this;
}

bool Lookup::fetch()
{
    // Noted even if no row is found, so that the rule in describes() does not repeat the query
    // until the entry changes.
    described_ = entry_.field.value();
    const bool found = key_.record()->fetchWhere(equals(key_, entry_.field) && condition_());
    for (const auto& [description, from] : descriptions_)
        description->set(*from);
    return found;
}

Level Lookup::check()
{
    // OK accepts every entry again, and without alsoOnOk() that does not repeat the query.
    if (procedure_.reaccepting() && !alsoOnOk_)
        return LevelOk;
    // fetch() comes first, so the descriptions are updated for an empty entry too.
    if (fetch() || (entry_.field.empty() && !entry_.traits().required))
        return LevelOk;
    if (!choose())
        return stayOn(entry_);
    // Set directly, as the entry is already being accepted here; browse() goes through change()
    // instead. The second fetch reads the picked row and its descriptions.
    entry_.field.set(key_);
    fetch();
    return LevelOk;
}

Level Lookup::browse()
{
    if (choose())
        return procedure_.change(entry_, Value{key_.value()});
    fetch(); // the selector has left another row in the buffer
    return procedure_.leftUnpicked(entry_, unpicked_);
}

bool Lookup::choose()
{
    key_.set(procedure_.shownValue(entry_));
    return procedure_.pick(selector_);
}

} // namespace stkbas
