#pragma once

#include "platform/classes/pager.h"
#include "platform/classes/rule.h"
#include "platform/runtime/layout.h"
#include "stkbas/request.h"

#include <map>

namespace stkbas {

class WindowManager;

/// The three buttons that edit a list's rows. They appear once the list has a form. One that a window hides, or
/// leaves out of its layout, still carries its action for the keys, the toolbar and the menu; a disabled one does not.
struct ListButtons {
    ListButtons(std::string insert, std::string change, std::string remove);

    Layout row() { return Row{INSERT, CHANGE, DELETE}; }
    /// Shows the three though no form stands behind them: they follow their rights, and start nothing.
    void showWithoutForm();

    Button INSERT;
    Button CHANGE;
    Button DELETE;
};

/// The rows of a list control (KWSSQL1). It reads every field of its tables, and keeps the selected row in their
/// record buffers. Unless told otherwise it is in the order of its first column.
class SqlList final : public Viewing<SqlList>, public ListSource {
public:
    struct SortChoice {
        std::string caption;
        std::reference_wrapper<const Field> field;
    };
    struct Link {
        const Field& detail;
        const Field& master;
    };

    SqlList(WindowManager& manager, List& control, Record& table, std::string id);
    ~SqlList();

    /// Shows only the rows of the master's selected row, and none while it has none.
    SqlList& follows(SqlList& master, std::vector<Link> links);
    /// Has the window's own Insert, Change and Delete, or these, call a form.
    SqlList& editedBy(std::function<void()> form);
    SqlList& editedBy(std::function<void()> form, ListButtons& buttons);
    /// Takes one of the three actions away altogether.
    SqlList& withoutAction(Request request);
    /// Has a button pick the selected row, when the window was opened for selection.
    SqlList& selectedBy(Button& button);
    /// Has Enter and a double click press a button, in a list that has neither form nor pick.
    SqlList& enterPresses(Button& button);
    /// Disables a control while the list has no row.
    SqlList& rowNeededBy(Guarded& control);
    /// Offers a Sort By list with these choices. Given none, the list is still offered, empty, and its button only
    /// reads the rows again.
    SqlList& sortChoices(std::vector<SortChoice> choices);
    /// Keeps each user's widths and order of the columns.
    SqlList& savesLayout();
    SqlList& withoutLocator();

    /// Runs for every row that is shown, with that row in the buffers, to set the columns that show a window's own
    /// fields. It must not run statements: see computes().
    SqlList& eachRow(std::function<void()> hook);
    /// Runs when another row, or none, has become the selected one, and after the rows were read again.
    SqlList& onSelection(std::function<void()> hook);
    /// Runs when the rows were read anew, but not for paging.
    SqlList& afterRead(std::function<void()> hook);
    /// Runs after the form has returned, and before the rows are read again.
    SqlList& afterEdit(std::function<void(Request, bool completed)> hook);

    bool hasRow() const { return current_ >= 0; }
    /// The field of the selected row, whatever its buffer holds by now.
    Value selected(const Field& field) const;
    /// Puts the selected row back into the buffers.
    void loadRow() const;
    /// Reads the rows again and stays on the selected one, or else on its row number.
    void refresh();
    /// Selects the first row that meets a condition, if there is one.
    bool moveTo(const Sql& wanted);
    /// Shows only the rows whose sorted column begins with the text, or equals it if that is a number or date.
    void search(const std::string& text);
    /// As a click on the field's header does: a second time reverses the order.
    void sortBy(const Field& field) override;
    void perform(Command command) override;

    // For the window manager and the frames.
    List& control() const { return control_; }
    const std::vector<SortChoice>& sortChoices() const { return sortChoices_; }
    bool offersSorting() const { return offersSorting_; }
    /// Whether the rows can be sorted by the field: it is one of the columns read.
    bool sortsBy(const Field& field) const;
    const std::string& searchText() const { return search_; }
    bool usesLocator() const { return usesLocator_; }
    /// What editedBy() was given, or nothing.
    const std::function<void()>& form() const { return form_; }
    /// The button that carries an action, or null.
    Button* buttonFor(Request request) const;
    void restoreLayout();
    void saveLayout() const;
    /// Reads the rows if that has not been done under the present filter.
    void follow();

    int rowCount() const override { return pager_.size(); }
    int currentRow() const override { return current_; }
    Value cell(int row, const ListColumn& column) const override;
    int revision() const override { return revision_; }
    int selections() const override { return selections_; }
    int origin() const override { return origin_; }
    Sorting sorting() const override;
    std::vector<Action> actions() const override;
    void selectRow(int row) override;
    void rowsShown(int first, int last) override;
    void typed(const std::string& text) override;

private:
    void edit(Request request);
    void aim();
    void readFromStart();
    void reread(bool keepRow);
    void cover(int first, int last);
    void rowsChanged();
    void select(int row, bool rowsAreNew);
    Sql searchCondition() const;
    Sql keyInBuffer() const;
    std::string layoutEntry() const;

    WindowManager& manager_;
    List& control_;
    std::string id_;
    Pager pager_{view_};
    SqlList* master_ = nullptr;
    std::function<void()> form_;
    std::map<Request, Button*> buttons_;
    Button* enterButton_ = nullptr;
    std::vector<Guarded*> needRow_;
    std::vector<SortChoice> sortChoices_;
    bool offersSorting_ = false;
    bool savesLayout_ = false;
    bool usesLocator_ = true;
    std::function<void()> eachRow_;
    std::vector<std::function<void()>> onSelection_;
    std::vector<std::function<void()>> afterRead_;
    std::vector<std::function<void(Request, bool)>> afterEdit_;

    /// Nothing until the first read.
    std::optional<Sql> filter_;
    std::string search_;
    /// What eachRow gave the columns that the view does not read, by row.
    std::vector<std::map<const Field*, Value>> ownCells_;
    int current_ = -1;
    int origin_ = 0;
    int revision_ = 0;
    int selections_ = 0;
};

} // namespace stkbas
