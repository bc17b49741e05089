/*
 * Runs a window from its opening rules through its event loop to its closing steps. An event first
 * settles any typing that it ends, then reaches the rules of its control; afterwards the drop
 * lists and lists follow the new state and the screen is drawn again. The levels that rules return
 * steer this: LevelOk goes on, LevelStay ends the event but keeps the window, and LevelAbort
 * closes it as cancelled. Rules work on shared record buffers, which is why these are restored
 * before rules run. The response is only noted when it is given, and the loop ends once the event
 * has.
 */
#include "platform/classes/window_manager.h"

#include "platform/classes/ini.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

namespace stkbas {
namespace {

constexpr const char* PlacementEntry = "Placement";

/// A rule whose statement fails has objected.
Level shielded(const Rule& rule)
{
    Level level = LevelStay;
    return attempt([&] { level = rule(); }) ? level : LevelStay;
}

} // namespace

// Exchanging the global request for RequestNone uses it up, so a window constructed later does not
// inherit it. The destructor puts the caller's name back, so nested windows must end in the
// reverse order of their construction.
WindowManager::WindowManager(std::string name)
    : name_{std::move(name)}, callersName_{ErrorsInUse->GetProcedureName()}, request_{std::exchange(*GlobalRequest,
                                                                                                    RequestNone)}
{
    // Also the response if setting the window up fails.
    GlobalResponse = ResponseCancelled;
    ErrorsInUse->SetProcedureName(name_);
}

WindowManager::~WindowManager()
{
    ErrorsInUse->SetProcedureName(callersName_);
}

void WindowManager::beforeAccepted(Control& control, Rule rule)
{
    hooks_[&control].before.push_back(std::move(rule));
}

void WindowManager::afterAccepted(Control& control, Rule rule)
{
    hooks_[&control].after.push_back(std::move(rule));
}

void WindowManager::onChange(Input& input, Rule rule)
{
    // Returning LevelOk in the pass of OK lets the control's remaining rules run.
    afterAccepted(input, [this, &input, rule = std::move(rule)] { return reaccepting_ ? LevelOk : rule(&input); });
}

void WindowManager::whenChanged(Input& input, Rule rule)
{
    onChange(input, [&input, rule = std::move(rule)] {
        return input.previous() == input.field.value() ? LevelOk : rule(&input);
    });
}

void WindowManager::handles(Button& button, Rule action)
{
    // A second call replaces the action, whereas "before" and "after" rules add up.
    hooks_[&button].action = {std::move(action)};
}

void WindowManager::onOpen(Rule rule)
{
    onOpen_.push_back(std::move(rule));
}

void WindowManager::always(std::function<void()> rule)
{
    always_.push_back(std::move(rule));
}

void WindowManager::beforeClose(Rule rule)
{
    beforeClose_.push_back(std::move(rule));
}

void WindowManager::onClose(std::function<void()> hook)
{
    onClose_.push_back(std::move(hook));
}

SqlList& WindowManager::rows(List& control, Record& table)
{
    lists_.push_back(std::make_unique<SqlList>(*this, control, table, fmt::format("SQL{}", lists_.size() + 1)));
    // The first list counts as active until an event comes from another.
    activeList_ = lists_.front().get();
    return *lists_.back();
}

DropList& WindowManager::fills(Drop& control, const Field& value, const Field& text)
{
    return *drops_.emplace_back(std::make_unique<DropList>(control, *value.record(), value, text));
}

void WindowManager::post(Control& control)
{
    // This goes straight to accept(), past the check of permission in takeAccepted(), so a
    // disabled control is accepted too.
    post([this, &control] { return accept(control); });
}

void WindowManager::post(Rule task)
{
    // Without a window there is no queue yet. The task waits among the opening rules and is posted
    // when open() runs them.
    if (!window_)
        return onOpen([this, task] { post(task); });
    window_->post({.type = Event::Task, .task = [this, task = std::move(task)] {
                       if (task() == LevelAbort)
                           close(ResponseCancelled);
                   }});
}

void WindowManager::press(Button& button)
{
    // Typing is not accepted here; takeKey() does that before it presses a button.
    if (takeAccepted({Event::Accepted, &button}) == LevelAbort)
        close(ResponseCancelled);
}

void WindowManager::refreshLists()
{
    for (const auto& list : lists_) {
        // Restored for each list and not just once, so that every list starts from the same
        // buffers whatever the one before it left there.
        restoreBuffers();
        list->refresh();
    }
}

void WindowManager::close(Response response)
{
    // Only notes the response: the running rule goes on, and run() and handle() look at it
    // afterwards.
    response_ = response;
}

void WindowManager::display()
{
    if (!window_)
        return;
    beforeDisplay();
    window_->setTitle(title_);
    window_->refresh();
}

ListButtons& WindowManager::listButtons()
{
    throw std::logic_error{"The window has no list buttons of its own: name them in editedBy."};
}

bool WindowManager::startSearch(const std::string&)
{
    return false;
}

Response WindowManager::run()
{
    // A response given during prepare() also keeps the window from being built.
    if (shielded([this] { return prepare(); }) == LevelOk && !response_) {
        for (const auto& list : lists_)
            list->restoreLayout();
        Window window{layout()};
        // The pointer is reset only after the guard below has run, as that sits in an inner scope;
        // finish() still needs the window.
        const QScopedValueRollback running{window_, &window};
        if (open()) {
            // Also when the thread is ended, as the program exits: the window takes its own close steps on the way.
            const QScopeGuard closes{[this] {
                try {
                    finish();
                } catch (...) {
                    // A step that would ask the user, who is gone; the steps before it were taken.
                }
            }};
            while (!response_)
                handle(window.nextEvent());
        }
    }
    GlobalResponse = response_.value_or(ResponseCancelled);
    return GlobalResponse;
}

bool WindowManager::open()
{
    const auto setUp = [this] {
        // The opening rules and the first settle() share one shield, so a list that cannot be read
        // keeps the window from opening just as an objection does.
        const Level level = firstObjection(onOpen_);
        if (level == LevelOk)
            settle();
        return level;
    };
    if (shielded(setUp) != LevelOk || response_)
        return false;
    if (Control* first = firstField(); first && window_->selections() == 0)
        first->select();
    if (defaultButton_)
        window_->setDefaultButton(*defaultButton_);
    display();
    window_->show(IniManagerInUse->fetch(name_, PlacementEntry).text());
    return true;
}

void WindowManager::finish()
{
    // Each hook is attempted by itself, so one that fails does not keep the others, or the saving
    // of the layouts and the placement, from their turn.
    for (const auto& hook : onClose_)
        std::ignore = attempt(hook);
    for (const auto& list : lists_)
        list->saveLayout();
    std::ignore = IniManagerInUse->update(name_, PlacementEntry, window_->close());
}

Control* WindowManager::firstField()
{
    const auto& controls = window_->controls();
    const auto first = std::ranges::find_if(controls, [](const Control* control) {
        const auto* input = dynamic_cast<const Input*>(control);
        return input ? input->editable() : dynamic_cast<const List*>(control) && control->visible();
    });
    // Without an editable input or a visible list, the default button is chosen, then the close
    // button. The result is null if neither was set, which open() allows for.
    return first == controls.end() ? (defaultButton_ ? defaultButton_ : closeButton_) : *first;
}

void WindowManager::handle(const Event& event)
{
    // Every message box is followed by a GainFocus, so nothing that may show one can run for it.
    if (event.type == Event::GainFocus) {
        refreshRights();
    } else {
        if (shielded([&] { return take(event); }) == LevelAbort)
            close(ResponseCancelled);
        // A window that is about to end is neither settled nor drawn again.
        if (response_)
            return;
        // This also runs after an objection, since the rules before it may have changed fields
        // that the lists follow.
        std::ignore = attempt([this] { settle(); });
    }
    display();
}

void WindowManager::settle()
{
    restoreBuffers();
    for (const auto& drop : drops_)
        drop->follow();
    for (const auto& list : lists_)
        list->follow();
    // Following may leave other rows in the buffers, and the rules below must see the restored
    // ones.
    restoreBuffers();
    for (const auto& rule : always_)
        rule();
}

Level WindowManager::take(const Event& event)
{
    // Tested before any typing is accepted, so a text that does not fit cannot keep the user from
    // leaving.
    const bool closes = event.type == Event::CloseWindow || event.key == Key::Escape ||
                        (event.type == Event::Accepted && event.control == closeButton_);
    if (closes)
        return requestClose();
    if (event.type == Event::AlertKey)
        return takeKey(event.key, event.control);
    if (event.type == Event::RefreshLists) {
        refreshLists();
        return LevelOk;
    }

    // Typing comes before the event's own action, so a button's rules see the value just typed; if
    // that is refused, the button is not pressed.
    if (endsTyping(event)) {
        if (const Level level = acceptTyping(); level != LevelOk)
            return level;
    }
    for (const auto& list : lists_) {
        if (&list->control() == event.control)
            activeList_ = list.get();
    }
    if (event.type == Event::Task)
        event.task();
    return event.type == Event::Accepted ? takeAccepted(event) : LevelOk;
}

bool WindowManager::endsTyping(const Event& event)
{
    const auto typing = window_->typing();
    if (!typing || !event.byUser)
        return false;
    // Moving to the close button does not end typing, for closing would discard the text anyway.
    if (event.type == Event::Selected)
        return event.control != typing->entry && event.control != closeButton_;
    // A control without hooks has a null `replaces`, which never equals the entry being typed in,
    // so its event ends the typing.
    return hooks_[event.control].replaces != typing->entry;
}

Level WindowManager::takeKey(Key key, Control* selected)
{
    if (key != Key::Enter && key != Key::Tab && key != Key::BackTab)
        return LevelOk;
    auto* const button = dynamic_cast<Button*>(selected);
    if (button && button == closeButton_)
        return requestClose();

    // The count tells later whether a rule has placed the cursor, even if it chose the control
    // that already had it.
    const int selections = window_->selections();
    const Level level = acceptTyping();
    if (key == Key::Enter) {
        // Enter presses the selected button, or else the default one, but only once the typed text
        // has been accepted.
        if (Button* pressed = button ? button : defaultButton_; pressed && level == LevelOk)
            press(*pressed);
    } else if (level != LevelAbort && !response_) {
        // The state is settled and shown before the cursor moves on, so that the move takes
        // account of what the accepted value has changed. It is left out if a rule has made a
        // selection.
        settle();
        window_->refresh();
        if (window_->selections() == selections && window_->selected() == selected)
            window_->moveSelection(key == Key::Tab);
    }
    return level;
}

Level WindowManager::takeAccepted(const Event& event)
{
    if (auto* input = dynamic_cast<Input*>(event.control))
        return input->editable() ? change(*input, event.value.value()) : LevelStay;
    // Rights are read again just before they are tested, so one withdrawn since the window last
    // came to the front counts.
    refreshRights();
    return event.control->permitted() ? accept(*event.control) : LevelStay;
}

Level WindowManager::acceptTyping()
{
    const auto typing = window_->typing();
    if (!typing)
        return LevelOk;
    Entry& entry = *typing->entry;
    // Nothing has been taken from the text at this point, so a refusal leaves the field's value as
    // it was.
    const std::optional<Value> value = entry.picture.parse(typing->text);
    if (!value || !entry.field.fits(*value))
        return refuse(entry,
                      fmt::format("\"{}\" does not fit here.|Enter {}.", typing->text, entry.picture.expectation()));

    // Typing ends before the rules run, so a rule that calls acceptAsIs() does not accept the same
    // text a second time.
    window_->endTyping(entry);
    entry.take(*value);
    const Value taken = entry.field.value();
    const int selections = window_->selections();
    // The level stays LevelStay if a statement fails, and selecting the entry then makes the case
    // below apply.
    Level level = LevelStay;
    if (!attempt([&] { level = accept(entry); }))
        entry.select();

    // A text that was refused, or could not be checked, is not the field's value. It stays in the entry to be mended,
    // and is accepted afresh when the user next leaves it.
    const bool keptOnIt = window_->selections() != selections && window_->selected() == &entry;
    // If the field held 5 and "12" was typed, an objection that selects the entry again turns the
    // field back to 5 and reopens "12" for typing. If the rule has put another value in the field,
    // that one stands.
    if (level == LevelStay && keptOnIt && entry.field.value() == taken) {
        entry.revert();
        window_->startTyping(entry, typing->text);
        entry.select();
    }
    return level;
}

Level WindowManager::change(Input& input, const Value& value)
{
    // Ended first, or the text still being typed could later be accepted over the value given
    // here.
    if (auto* entry = dynamic_cast<Entry*>(&input); entry && window_)
        window_->endTyping(*entry);
    input.take(value);
    // The drop list loads its choice before the control's rules run.
    for (const auto& drop : drops_) {
        if (&drop->control() == &input)
            drop->loadChoice();
    }
    // The value is reverted only if accept() throws. An objection comes back as a level, and the
    // value then stays.
    QScopeGuard unchecked{[&] { input.revert(); }};
    const Level level = accept(input);
    unchecked.dismiss();
    return level;
}

Level WindowManager::acceptAsIs(Entry& entry)
{
    const auto typing = window_ ? window_->typing() : std::nullopt;
    return typing && typing->entry == &entry ? acceptTyping() : change(entry, Value{entry.field.value()});
}

Value WindowManager::shownValue(const Entry& entry) const
{
    const auto typing = window_ ? window_->typing() : std::nullopt;
    if (typing && typing->entry == &entry) {
        if (const std::optional<Value> typed = entry.picture.parse(typing->text); typed && entry.field.fits(*typed))
            return *typed;
    }
    return Value{entry.field.value()};
}

Level WindowManager::accept(Control& control)
{
    restoreBuffers();
    // An entry is accepted when it was changed, and its filter changes with it; a choice may repeat the value held.
    if (dynamic_cast<Input*>(&control) && !dynamic_cast<Entry*>(&control) && !reaccepting_) {
        for (const auto& drop : drops_)
            drop->chosen();
        for (const auto& list : lists_)
            list->chosen();
    }
    // Elements of a std::map keep their place, so this reference stays valid if a rule hooks
    // further controls.
    const Hooks& hooks = hooks_[&control];
    for (const Rules* rules : {&hooks.before, &hooks.action, &hooks.after}) {
        if (const Level level = firstObjection(*rules, &control); level != LevelOk)
            return level;
    }
    return LevelOk;
}

Level WindowManager::reacceptAll()
{
    // Rolled back on every way out, also by an exception; otherwise onChange() rules would stay
    // silent from then on.
    const QScopedValueRollback pass{reaccepting_, true};
    for (Control* control : window_->controls()) {
        auto* const input = dynamic_cast<Input*>(control);
        if (!input || !input->editable())
            continue;
        input->take(Value{input->field.value()});
        Level level = accept(*input);
        // Tested after the input's own rules, which may have filled it.
        if (level == LevelOk && input->traits().required)
            level = mustFill(*input)();
        if (level != LevelOk)
            return level;
    }
    return LevelOk;
}

Level WindowManager::requestClose()
{
    const Level level = firstObjection(beforeClose_);
    // Consent to close becomes LevelAbort, which handle() turns into a cancelled response; an
    // objection is passed on as it is.
    return level == LevelOk ? LevelAbort : level;
}

} // namespace stkbas
