/*
 * Shows a list as a table and turns what the user does there into tasks for the list's source. The
 * model asks the source for a cell when the view needs it, and refresh compares revision, current
 * row and selection count with those last seen, to update only what differs. In the other
 * direction, keys, clicks and scrolling are sent off through run, and menu choices as presses of
 * their buttons. While refreshing_ is set, the peer itself is changing the view, and the signals
 * this raises are not reported as the user's doing.
 */
#include "platform/runtime/qt/look.h"
#include "platform/runtime/qt/peer.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>

#include <numeric>

namespace stkbas::qt {
namespace {

using Command = ListSource::Command;

constexpr int RowHeight = 24;
constexpr int UsualLines = 14;

bool isFigure(const ListColumn& column)
{
    return column.picture.family() == Picture::Family::Number;
}

Qt::Alignment sideOf(const ListColumn& column)
{
    return isFigure(column) ? Qt::AlignRight : Qt::AlignLeft;
}

class RowModel final : public QAbstractTableModel {
public:
    explicit RowModel(const List& list) : list_{list} {}

    void reload()
    {
        beginResetModel();
        // Kept as a copy, so that the view sees one fixed count between two resets even when the
        // source's own count moves.
        rows_ = list_.source ? list_.source->rowCount() : 0;
        endResetModel();
    }

    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(list_.columns.size()); }
    const ListColumn& column(int at) const { return list_.columns.at(static_cast<std::size_t>(at)); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const ListColumn& shown = column(index.column());
        if (role == Qt::TextAlignmentRole)
            return (sideOf(shown) | Qt::AlignVCenter).toInt();
        // The source may have lost rows since the last reload. Until the next one, those rows are
        // shown blank.
        if ((role != Qt::DisplayRole && role != Qt::DecorationRole) || index.row() >= list_.source->rowCount())
            return {};
        const Value value = list_.source->cell(index.row(), shown);
        if (role == Qt::DecorationRole)
            return shown.icon.empty() || value.empty() ? QVariant{} : icon(QString::fromStdString(shown.icon));
        const std::string text = shown.format(value);
        // Only values of a column with choices are translated; other data is shown as it is. Line
        // breaks become spaces, because a row has the height of one line.
        return (shown.choices.empty() ? QString::fromStdString(text) : translated(text)).replace('\n', ' ');
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        if (role == Qt::TextAlignmentRole)
            return (sideOf(column(section)) | Qt::AlignBottom).toInt();
        if (role == Qt::ToolTipRole)
            return translated(column(section).tip);
        if (role != Qt::DisplayRole)
            return {};
        // A header may have a line above it that names a group of columns; each is a text of its own.
        QStringList lines = QString::fromStdString(column(section).header).split('\n');
        for (QString& line : lines)
            line = translated(line.toStdString()).trimmed();
        return lines.join('\n');
    }

private:
    const List& list_;
    int rows_ = 0;
};

class TableView final : public QTableView {
public:
    // measureColumns sets the wanted size and then calls updateGeometry, which makes the layout
    // ask for it again.
    QSize sizeHint() const override { return wanted; }
    QSize wanted;
};

class ListPeer final : public Peer {
public:
    ListPeer(List& list, const Send& send)
        : Peer{list, new TableView, send}, list_{list}, view_{*static_cast<TableView*>(widget())},
          header_{*view_.horizontalHeader()}, model_{list}, needed_(list.columns.size())
    {
        view_.setModel(&model_);
        view_.setAccessibleDescription(translated("Browsing Records"));
        view_.setSelectionBehavior(QTableView::SelectRows);
        view_.setSelectionMode(QTableView::SingleSelection);
        view_.setHorizontalScrollMode(QTableView::ScrollPerPixel);
        view_.setVerticalScrollMode(QTableView::ScrollPerItem);
        // The Tab key leaves the list instead of going from cell to cell.
        view_.setTabKeyNavigation(false);
        view_.setAlternatingRowColors(true);
        view_.setShowGrid(false);
        view_.setWordWrap(false);
        view_.setMinimumSize(180, 4 * RowHeight);
        view_.setContextMenuPolicy(Qt::CustomContextMenu);
        view_.verticalHeader()->hide();
        view_.verticalHeader()->setMinimumSectionSize(RowHeight);
        view_.verticalHeader()->setDefaultSectionSize(RowHeight);
        header_.setMinimumSectionSize(RowHeight / 2);
        header_.setHighlightSections(false);
        header_.setSectionsMovable(true);
        header_.setSortIndicatorShown(true);
        // After setModel, because the header has no sections before it, and before listen, so that
        // restoring is not saved as a change by the user.
        restoreArrangement();
        listen();
    }

    ~ListPeer() override
    {
        // The model is a member and dies with this object, so the view has to let go of it first.
        // The flag keeps the signals this raises from reaching the list.
        refreshing_ = true;
        view_.setModel(nullptr);
    }

    void refresh() override
    {
        const QScopedValueRollback notTheUser{refreshing_, true};
        Peer::refresh();
        if (!list_.source)
            return;
        const ListSource& source = *list_.source;
        // exchange stores the new revision while the old one is compared. The columns are checked
        // as well, because they can change while the revision stays the same.
        if (std::exchange(revision_, source.revision()) != source.revision() || describeColumns() != columnsShown_)
            reload();
        // A reload leaves the view without a current row, so the highlight is set again even when
        // the row number is the same as before.
        if (source.currentRow() != view_.currentIndex().row() || !view_.selectionModel()->hasSelection())
            highlight(source.currentRow());
        // Scrolls only after a new selection, so a user who has scrolled away stays there through
        // other refreshes. It follows highlight, because it scrolls to the view's current row.
        if (std::exchange(selections_, source.selections()) != source.selections())
            reveal();
        showSorting();
    }

private:
    void listen()
    {
        view_.installEventFilter(this);
        view_.viewport()->installEventFilter(this);
        // Later, because the view goes on using its rows after it has announced the change.
        const auto later = [this](void (ListPeer::*report)()) {
            // Tested when the signal arrives and not when the queued call runs, as the flag is
            // down again by then.
            if (!refreshing_)
                QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
        };
        connect(view_.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [=] { later(&ListPeer::reportCurrentRow); });
        connect(view_.verticalScrollBar(), &QScrollBar::valueChanged, this, [=] { later(&ListPeer::reportRowsShown); });
        // Changes of value during a drag are not reported, so letting go of the slider has to
        // report the final place.
        connect(view_.verticalScrollBar(), &QScrollBar::sliderReleased, this, &ListPeer::reportRowsShown);
        connect(&view_, &QTableView::doubleClicked, this, [this] { command(Command::Pick); });
        connect(&view_, &QTableView::customContextMenuRequested, this, &ListPeer::showMenu);
        connect(&header_, &QHeaderView::sectionClicked, this, [this](int section) {
            if (const ListColumn& column = model_.column(section); column.sortable)
                run([field = column.field](ListSource& source) { source.sortBy(*field); });
            // Qt moves the arrow to the clicked header by itself, even to one that cannot be
            // sorted. This puts it back to what the source sorts by.
            showSorting();
        });
        connect(&header_, &QHeaderView::sectionMoved, this, &ListPeer::keepArrangement);
        connect(&header_, &QHeaderView::sectionResized, this, &ListPeer::keepArrangement);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == view_.viewport())
            fitColumns();
        if (event->type() == QEvent::Show && watched == &view_) {
            const QScopedValueRollback notTheUser{refreshing_, true};
            // Rows need their places before anything can scroll to them. Starting from the top,
            // reveal moves no further than the current row requires.
            view_.doItemsLayout();
            view_.scrollToTop();
            reveal();
        }
        // Accepting the override tells Qt to deliver the key as an ordinary press instead of
        // firing a shortcut. The press then arrives at takeKey.
        if (event->type() == QEvent::ShortcutOverride && watched == &view_ && picks(static_cast<QKeyEvent&>(*event))) {
            event->accept();
            return true;
        }
        return event->type() == QEvent::KeyPress && watched == &view_ && takeKey(static_cast<QKeyEvent&>(*event));
    }

    /// Enter changes a row, so a lookup needs a key that picks it. Elsewhere Alt+S also belongs to "Search".
    bool picks(const QKeyEvent& key) const
    {
        return key.key() == Qt::Key_S && key.modifiers() == Qt::AltModifier && list_.source &&
               std::ranges::any_of(list_.source->actions(), [](const auto& action) { return action.icon == "select"; });
    }

    bool takeKey(QKeyEvent& key)
    {
        if (picks(key)) {
            command(Command::Pick);
            return true;
        }
        // Returning true keeps the key from the view, so that the source decides where the current
        // row goes, and not Qt.
        switch (key.key()) {
        case Qt::Key_Home: command(Command::First); return true;
        case Qt::Key_End: command(Command::Last); return true;
        case Qt::Key_Insert: command(Command::Insert); return true;
        case Qt::Key_Delete: command(Command::Delete); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: command(Command::Enter); return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: moveBy(key.key()); return true;
        default: break;
        }
        // The emptiness test must come first, because front() needs a character. A space counts as
        // empty after trimming and is left to the view, as are Ctrl and Alt combinations.
        const bool printable = !key.text().trimmed().isEmpty() && key.text().front().isPrint();
        if (!printable || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        run([text = key.text().toStdString()](ListSource& source) { source.typed(text); });
        return true;
    }

    void moveBy(int key)
    {
        // A page is as many rows as fit: a viewport 336 high shows 336 / 24 = 14, so Page Up gives
        // a step of -14.
        const int distance = key == Qt::Key_Up || key == Qt::Key_Down ? 1 : visibleRows();
        const int step = key == Qt::Key_Up || key == Qt::Key_PageUp ? -distance : distance;
        // The current row is read when the task runs, so several quick presses add up. The target
        // is not limited here: from row 3, Page Up asks for row -11.
        run([step](ListSource& source) { source.selectRow(source.currentRow() + step); });
    }

    void run(std::function<void(ListSource&)> task)
    {
        // Without a source nothing is sent. The task holds the plain pointer, so the source must
        // live until the task has run.
        if (ListSource* source = list_.source)
            send_(
                {.type = Event::Task, .control = &list_, .task = [source, task = std::move(task)] { task(*source); }});
    }

    void command(Command command)
    {
        // A click's own report may still be queued. Sending the row first makes the command act on
        // the row the user sees highlighted.
        reportCurrentRow();
        run([command](ListSource& source) { source.perform(command); });
    }

    void reportCurrentRow()
    {
        // Row -1 means that nothing is current. A row the source already has is not sent back to
        // it.
        if (const int row = view_.currentIndex().row(); list_.source && row >= 0 && row != list_.source->currentRow())
            run([row](ListSource& source) { source.selectRow(row); });
    }

    // The view scrolls by whole rows, so the scroll bar's value is the number of the top row. With
    // 30 at the top and 14 visible, it reports 30 and 44.
    void reportRowsShown()
    {
        // Rows that join the list under a dragged slider would make it jump.
        if (const int top = view_.verticalScrollBar()->value(); !view_.verticalScrollBar()->isSliderDown())
            run([top, bottom = top + visibleRows()](ListSource& source) { source.rowsShown(top, bottom); });
    }

    // At least 1, so that a page key still moves when the view is lower than one row.
    int visibleRows() const { return std::max(1, view_.viewport()->height() / RowHeight); }

    void showMenu(QPoint at)
    {
        // The actions should apply to the row under the menu, so that row is sent ahead of them.
        reportCurrentRow();
        auto* menu = new QMenu{&view_};
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (const ListSource::Action& action : list_.source->actions()) {
            const auto press = [this, button = action.button] { send_({Event::Accepted, button}); };
            menu->addAction(icon(QString::fromStdString(action.icon)), translated(action.text), this, press)
                ->setEnabled(action.button->permitted());
        }
        // A menu deletes itself when it closes, but an empty one is never opened and has to be
        // deleted here.
        if (menu->isEmpty())
            menu->deleteLater();
        else
            menu->popup(view_.viewport()->mapToGlobal(at));
    }

    /// Whatever a rule may change about the columns, as one text to compare.
    std::string describeColumns() const
    {
        // Formatting zero turns the picture into text, so that a changed picture shows up in the
        // comparison.
        std::string description;
        for (const ListColumn& column : list_.columns)
            description += fmt::format("{}|{}|{}|", column.visible(), column.header, column.picture.format(0));
        return description;
    }

    void reload()
    {
        // Remembers the top row independently of the origin, before the reset loses it. With value
        // 10 and origin 100 this is 110; if the origin then becomes 80, the value is set to 110 -
        // 80 = 30 and the same row stays on top.
        const int top = view_.verticalScrollBar()->value() + origin_;
        const int left = view_.horizontalScrollBar()->value();
        columnsShown_ = describeColumns();
        origin_ = list_.source->origin();
        model_.reload();
        for (int at = 0; at < model_.columnCount(); ++at)
            view_.setColumnHidden(at, !model_.column(at).visible());
        measureColumns();
        fitColumns();
        // Brings the scroll bar's range up to date; otherwise the value set next could be cut to
        // the old range.
        view_.doItemsLayout();
        view_.verticalScrollBar()->setValue(top - origin_);
        view_.horizontalScrollBar()->setValue(left);
    }

    void highlight(int row)
    {
        // Setting the current index would otherwise scroll to it, and a refresh should not move
        // the list. The column at the left edge is used, or 0 when there is none.
        view_.setAutoScroll(false);
        view_.setCurrentIndex(model_.index(row, std::max(0, view_.columnAt(0))));
        view_.setAutoScroll(true);
    }

    void reveal()
    {
        // scrollTo may also move sideways to reach the current column, so the horizontal place is
        // put back.
        const int left = view_.horizontalScrollBar()->value();
        view_.scrollTo(view_.currentIndex());
        view_.horizontalScrollBar()->setValue(left);
    }

    void showSorting()
    {
        const auto [field, descending] = list_.source->sorting();
        const auto sorted = std::ranges::find(list_.columns, field, &ListColumn::field);
        // A section of -1 shows no arrow, for when the sorted field has no column in the list.
        header_.setSortIndicator(sorted == list_.columns.end() ? -1 : static_cast<int>(sorted - list_.columns.begin()),
                                 descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }

    /// A column grows to hold its header and the rows around the current one; only a long text is ever cut short.
    void measureColumns()
    {
        constexpr int Sample = 40;
        constexpr int LongestText = 300;
        constexpr int ComfortableWidth = 1000;
        constexpr int CellMargins = 17;
        constexpr int HeaderMargins = 20;
        // Only 40 rows are measured, to keep long lists quick: with row 100 current, rows 80 to
        // 119.
        const int first = std::max(0, list_.source->currentRow() - Sample / 2);
        int total = 0;
        for (int at = 0; at < model_.columnCount(); ++at) {
            const ListColumn& column = model_.column(at);
            // An empty list has no texts to measure, so the width comes from the picture, counted
            // as 12 at the most.
            int widest = model_.rowCount() == 0 ? widthOf(std::min(column.picture.width(), 12)) : 0;
            for (int row = first; row < std::min(first + Sample, model_.rowCount()); ++row) {
                const QString text = model_.data(model_.index(row, at), Qt::DisplayRole).toString();
                widest = std::max(widest, CellMargins + view_.fontMetrics().horizontalAdvance(text));
            }
            const QString title = model_.headerData(at, Qt::Horizontal, Qt::DisplayRole).toString();
            int& needed = needed_[static_cast<std::size_t>(at)];
            // The last text pushes no other column out of sight, so it may fill a list of a comfortable width.
            const int longest = std::max(LongestText, at == model_.columnCount() - 1 ? ComfortableWidth - total : 0);
            // Including the old value means a column does not shrink on a later reload. Figures
            // are not limited to longest. When the earlier columns take 400, the last text may
            // take 1000 - 400 = 600; when they take 800, the usual 300 applies.
            needed = std::max({needed, isFigure(column) ? widest : std::min(widest, longest),
                               HeaderMargins + header_.fontMetrics().size(0, title).width()});
            total += column.visible() ? needed : 0;
        }
        const int lines = list_.traits().lines > 0 ? list_.traits().lines : UsualLines;
        // With 14 lines the height is 15 * 24 + 8 = 368.
        view_.wanted = {std::max(total + 24, 320), (lines + 1) * RowHeight + 8};
        view_.updateGeometry();
    }

    /// Spare room goes to the columns of long texts, or else to all.
    void fitColumns()
    {
        // Once the user has moved or resized columns, their arrangement is left alone.
        if (!list_.arrangement.empty())
            return;
        // Resizing the sections raises the same signal as the user's dragging, and keepArrangement
        // would save it.
        const QScopedValueRollback notTheUser{refreshing_, true};
        int spare = view_.viewport()->width();
        std::vector<int> shares;
        for (int at = 0; at < model_.columnCount(); ++at) {
            const ListColumn& column = model_.column(at);
            const int needed = column.visible() ? needed_[static_cast<std::size_t>(at)] : 0;
            const bool isProse = column.picture.family() == Picture::Family::Text && column.picture.width() > 20;
            spare -= needed;
            // A long text counts four times its width and so gets the larger part of the spare
            // room, though the other columns get some too.
            shares.push_back(isProse ? 4 * needed : needed);
        }
        int unserved = std::reduce(shares.begin(), shares.end());
        for (std::size_t at = 0; at < shares.size(); ++at) {
            // Hidden columns have no share. Skipping them also avoids dividing by zero when
            // nothing is left to serve.
            if (shares[at] == 0)
                continue;
            // Dividing what is left by the shares that are left loses nothing to rounding. For 100
            // spare and shares of 100 and 600, the first gets 100 * 100 / 700 = 14 and the second
            // the remaining 86. If the columns are already too wide, they get nothing extra.
            const int extra = std::max(spare, 0) * shares[at] / unserved;
            spare -= extra;
            unserved -= shares[at];
            header_.resizeSection(static_cast<int>(at), needed_[at] + extra);
        }
    }

    void keepArrangement()
    {
        // The number of columns goes in front, so that restoreArrangement can tell whether the
        // state fits.
        if (!refreshing_)
            list_.arrangement = fmt::format("{}:{}", header_.count(), header_.saveState().toBase64().toStdString());
    }

    void restoreArrangement()
    {
        // Base64 contains no colon, so the split is clear. A state for another number of columns,
        // or one Qt rejects, is cleared, which lets fitColumns work again. An empty text reads as
        // 0 columns.
        const QByteArrayList parts = QByteArray::fromStdString(list_.arrangement).split(':');
        if (parts.front().toInt() != header_.count() || !header_.restoreState(QByteArray::fromBase64(parts.back())))
            list_.arrangement.clear();
    }

    List& list_;
    TableView& view_;
    QHeaderView& header_;
    RowModel model_;
    // One width per column, sized once in the constructor, so the list must have all its columns
    // before its peer is made.
    std::vector<int> needed_;
    std::string columnsShown_;
    int revision_ = -1;
    int origin_ = 0;
    int selections_ = 0;
    bool refreshing_ = false;
};

} // namespace

std::unique_ptr<Peer> makeListPeer(List& list, const Send& send)
{
    return std::make_unique<ListPeer>(list, send);
}

} // namespace stkbas::qt
