/*
 * Carries one record through a form, from reading or priming the row to storing or deleting it.
 * The record's buffer holds what the user edits, and `original_` the row as it stood when the form
 * was ready, which change and delete hand over when they write. OK passes the dialog's checks
 * first, then the rules before saving, and then writes in a transaction. Unless the row was saved,
 * closing puts the buffer back.
 */
#include "frame/form.h"

#include "platform/values/text.h"

namespace stkbas {
namespace {

/// The row that each form last saved on this thread, for the history key.
const ThreadLocal<std::map<std::string, RecordValues>> history;

void runAll(const std::vector<std::function<void()>>& steps)
{
    for (const auto& step : steps)
        step();
}

// The distance from the table's first column is the index into a row's values: the third column
// gives 2.
std::size_t positionOf(const Field& field)
{
    return static_cast<std::size_t>(field.column() - field.record()->table().columns.data());
}

} // namespace

FormFrame::FormFrame(std::string name, FormDefinition& definition, Record& record)
    : DialogFrame{std::move(name), definition}, record_{record}, original_{record.values()}
{
    if (request() == RequestNone || request() == RequestSelect)
        setRequest(RequestChange);
    onOpen({this, &FormFrame::showRequest});
    // Registered in the constructor, so saving comes before any work that is added with onOk()
    // later. The key is tested here, after the inputs were accepted again, because that can empty
    // an entry.
    onOk([this] {
        Level level = refuseEmptyKey();
        if (level == LevelOk)
            level = firstObjection(beforeSave_);
        if (level == LevelOk)
            save();
        return level;
    });
    // `found` is the buffer as the caller left it. An insert goes back to that, since its
    // `original_` holds only the primed defaults; the other requests go back to the row they read.
    onClose([this, found = record.values()] {
        if (!saved_)
            record_.restore(inserting() ? found : original_);
    });
}

const Value& FormFrame::original(const Field& field) const
{
    // A position taken from another record's table would pick an unrelated value from this row.
    if (field.record() != &record_)
        throw std::logic_error{"The field is not one of the form's record."};
    return original_[positionOf(field)];
}

void FormFrame::primes(std::function<void()> defaults)
{
    primes_.push_back(std::move(defaults));
}

void FormFrame::beforeSave(Rule rule)
{
    beforeSave_.push_back(std::move(rule));
}

void FormFrame::beforeDelete(Rule rule)
{
    beforeDelete_.push_back(std::move(rule));
}

void FormFrame::beforeWrite(std::function<void()> work)
{
    beforeWrite_.push_back(std::move(work));
}

void FormFrame::afterWrite(std::function<void()> work)
{
    afterWrite_.push_back(std::move(work));
}

void FormFrame::afterSave(std::function<void()> work)
{
    afterSave_.push_back(std::move(work));
}

void FormFrame::keepsTitle(Label* requestLabel)
{
    keepsTitle_ = true;
    requestLabel_ = requestLabel;
}

bool FormFrame::pick(const std::function<void()>& selector)
{
    // A selector may read other rows into the form's own record, so the edited values are put back
    // whether or not something was picked.
    const RecordValues edited = record_.values();
    const bool picked = DialogFrame::pick(selector);
    record_.restore(edited);
    return picked;
}

Level FormFrame::prepare()
{
    Level level = DialogFrame::prepare();
    if (level == LevelOk)
        level = readRow();
    // The rules before deleting need the row, so they follow the read, and the user is asked only
    // when none objects.
    if (level == LevelOk && deleting())
        level = firstObjection(beforeDelete_);
    return level == LevelOk && deleting() ? confirmDelete() : level;
}

Level FormFrame::readRow()
{
    if (inserting()) {
        record_.clear();
        runAll(primes_);
    } else if (!record_.refetch()) {
        message(fmt::format("This {} no longer exists.", record_.table().noun), "Warning");
        return LevelAbort;
    }
    // Taken after the primes, so for an insert the defaults count as the original values.
    original_ = record_.values();
    return LevelOk;
}

/// A key that the user types is never stored empty, whatever refused and emptied its entry on the way.
Level FormFrame::refuseEmptyKey()
{
    // Only an empty text key with an editable input holds the form back. A key without such an
    // input passes, and the work before writing, which runs later, can still fill it.
    for (const Field* key : record_.keyFields()) {
        if (key->type().kind != Kind::Text || !key->empty())
            continue;
        for (Control* control : screen().controls()) {
            auto* const input = dynamic_cast<Input*>(control);
            if (input && &input->field == key && input->editable())
                return stayOn(*input);
        }
    }
    return LevelOk;
}

Level FormFrame::confirmDelete()
{
    const std::string question = fmt::format("Delete the {} \"{}\"?", record_.table().noun, record_.keyText(original_));
    if (!confirm(question, "Confirm Delete", Answer::No))
        return LevelAbort;
    // A failed save throws, so the window closes as completed only when the row is gone.
    save();
    close(ResponseCompleted);
    return LevelOk;
}

void FormFrame::showRequest()
{
    const std::string& text = inserting()  ? texts_.insert
                              : changing() ? texts_.change
                              : deleting() ? texts_.remove
                                           : texts_.view;
    // With the title kept, the text of the request goes to the label, or nowhere if there is none.
    if (!keepsTitle_)
        setTitle(text);
    else if (requestLabel_)
        requestLabel_->setText(text);
}

void FormFrame::beforeDisplay()
{
    if (!viewing() && !deleting())
        return;
    for (Control* control : screen().controls()) {
        if (auto* input = dynamic_cast<Input*>(control))
            input->setReadOnly();
    }
}

Level FormFrame::complete()
{
    // OK in a view ends the window as cancelled, without checks or a save.
    if (viewing())
        return LevelAbort;
    if (!deleting())
        return DialogFrame::complete();
    save();
    close(ResponseCompleted);
    return LevelOk;
}

void FormFrame::save()
{
    // Kept so that after a failure the user finds the values as typed, not as changed by the work
    // before writing.
    const RecordValues typed = record_.values();
    try {
        db::transaction([&] {
            record_.restore(typed); // a second try must not start from what the first one wrote
            runAll(beforeWrite_);
            write();
            runAll(afterWrite_);
        });
    } catch (const WriteRefused& refusal) {
        record_.restore(typed);
        // Throws a message of its own if it finds the input of the refused field; otherwise it
        // returns and the first refusal is thrown on. The typed values must be back by now, as the
        // message quotes them.
        refuseField(refusal);
        throw;
    } catch (...) {
        record_.restore(typed);
        throw;
    }
    // Set before the work after saving, so that closing does not put the old values back even if
    // that work fails.
    saved_ = true;
    (*history)[name()] = record_.values();
    // The row is stored whatever follows, so the form must not stay open to store it again.
    std::ignore = attempt([this] { runAll(afterSave_); });
}

void FormFrame::refuseField(const WriteRefused& refusal)
{
    if (!refusal.field)
        return;
    for (Control* control : screen().controls()) {
        auto* const input = dynamic_cast<Input*>(control);
        if (!input || &input->field != refusal.field || !input->visible())
            continue;
        std::string prompt = input->text();
        // A prompt "Code: " becomes "Code", giving "Code is required." for an empty field and
        // "Code: the value 12 is not allowed." for a 12.
        while (!prompt.empty() && (prompt.back() == ':' || prompt.back() == ' '))
            prompt.pop_back();
        const auto* entry = dynamic_cast<const Entry*>(input);
        const std::string shown = entry ? trimmed(entry->picture.format(input->field)) : input->field.value().text();
        input->select();
        throw WriteRefused{input->field.empty() ? fmt::format("{} is required.", prompt)
                                                : fmt::format("{}: the value {} is not allowed.", prompt, shown),
                           refusal.field, refusal.detail};
    }
}

void FormFrame::write()
{
    // A write function set for the form replaces the insert, update or delete altogether, but
    // still runs inside the transaction, between the work before and after writing.
    if (write_)
        write_();
    else if (inserting())
        record_.insert();
    else if (deleting())
        record_.remove(original_);
    else
        record_.update(original_);
}

Level FormFrame::takeKey(Key key, Control* selected)
{
    auto* const input = dynamic_cast<Input*>(selected);
    // The field must belong to the form's record, because its position is used as the index into
    // the saved row.
    if (key != Key::History || !input || !input->editable() || input->field.record() != &record_)
        return DialogFrame::takeKey(key, selected);
    const auto last = history->find(name());
    // Fills in just the selected input. If no row was saved under this form's name yet, the key
    // has no effect.
    return last == history->end() ? LevelOk : change(*input, last->second[positionOf(input->field)]);
}

} // namespace stkbas
