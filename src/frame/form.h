#pragma once

#include "frame/dialog.h"

namespace stkbas {

/// A form's title is replaced by what it was asked to do.
using FormDefinition = DialogDefinition;

/// The frame of a form that adds, changes, shows or deletes the row in a record buffer, by its request.
///
/// A new row starts empty; any other is first read whole. OK runs the checks, accepts the inputs again, runs the
/// beforeSave rules and then writes. A delete runs the beforeDelete rules, asks, and opens no window. A view cannot
/// be edited and checks nothing. A form that does not complete leaves the buffer as it found it.
class FormFrame : public DialogFrame {
public:
    struct RequestTexts {
        std::string view = "View Record";
        std::string insert = "Record Will Be Added";
        std::string change = "Record Will Be Changed";
        std::string remove = "Record Will Be Deleted";
    };

    /// For a form that decides its own request, such as that of a one-row table. Without one a form changes.
    using DialogFrame::setRequest;
    bool inserting() const { return request() == RequestInsert; }
    bool changing() const { return request() == RequestChange; }
    bool deleting() const { return request() == RequestDelete; }
    bool viewing() const { return request() == RequestView; }

    /// A field as it was read, or as it was primed.
    const Value& original(const Field& field) const;
    bool changed(const Field& field) const { return field.value() != original(field); }

    /// Gives a new row its defaults, before the onOpen rules run.
    void primes(std::function<void()> defaults);
    /// The last word, for questions that must be asked before the transaction opens.
    void beforeSave(Rule rule);
    /// Guards a delete.
    void beforeDelete(Rule rule);

    // These run in the transaction that inserts, updates or deletes the row, so they open no window and show no
    // message; one that throws undoes it all.
    void beforeWrite(std::function<void()> work);
    void afterWrite(std::function<void()> work);
    /// Takes the place of the insert, update or delete.
    void writesWith(std::function<void()> work) { write_ = std::move(work); }
    /// Runs once the transaction is committed.
    void afterSave(std::function<void()> work);

    void setRequestTexts(RequestTexts texts) { texts_ = std::move(texts); }
    /// Keeps the definition's title, and shows the request in a label if one is given.
    void keepsTitle(Label* requestLabel = nullptr);

    /// The selector may use the form's own table: the row being edited is kept from it.
    bool pick(const std::function<void()>& selector) override;

protected:
    FormFrame(std::string name, FormDefinition& definition, Record& record);

    Level prepare() override;
    Level complete() override;
    void beforeDisplay() override;
    Level takeKey(Key key, Control* selected) override;
    const TableInfo* ownTable() const override { return &record_.table(); }

private:
    Level readRow();
    Level refuseEmptyKey();
    Level confirmDelete();
    void showRequest();
    void save();
    void write();
    /// Names the field of a value that the table refused by its prompt, and moves to it.
    void refuseField(const WriteRefused& refusal);

    Record& record_;
    RecordValues original_;
    std::vector<std::function<void()>> primes_;
    Rules beforeSave_;
    Rules beforeDelete_;
    std::vector<std::function<void()>> beforeWrite_;
    std::vector<std::function<void()>> afterWrite_;
    std::vector<std::function<void()>> afterSave_;
    std::function<void()> write_;
    RequestTexts texts_;
    Label* requestLabel_ = nullptr;
    bool keepsTitle_ = false;
    bool saved_ = false;
};

template <class D>
class FormProcedure : public HoldsDefinition<D>, public FormFrame {
public:
    /// Further arguments go to the definition.
    template <class... Arguments>
    FormProcedure(std::string name, Record& record, Arguments&&... arguments)
        : HoldsDefinition<D>{std::forward<Arguments>(arguments)...}, FormFrame{std::move(name), this->w, record}
    {}
};

} // namespace stkbas
