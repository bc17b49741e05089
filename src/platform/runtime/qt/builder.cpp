/*
 * Turns a layout tree into nested Qt layouts and widgets. Builder::any picks a method by shape,
 * and the methods call each other for the children, adding a peer to one shared list for each
 * control they reach. That list follows the order of the layout, so the tab order can be chained
 * from it once everything is built. The free functions above the class answer what the methods
 * need to know about a node, such as whether it can use spare room.
 */
#include "platform/runtime/qt/builder.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace stkbas::qt {
namespace {

using Shape = Layout::Shape;

constexpr int Gap = 6;
constexpr int WideGap = 10;
constexpr int Margin = 12;

template <class C>
bool is(const Layout& layout)
{
    // A node without a control gives false, since casting a null pointer yields null.
    return dynamic_cast<const C*>(layout.control) != nullptr;
}

bool isSeeThrough(const Layout& layout)
{
    // An untitled group has no frame to draw. partsOf puts its children where it stood, so it gets
    // no peer.
    return is<Group>(layout) && layout.control->text().empty();
}

bool isNothing(const Layout& layout)
{
    return layout.shape == Shape::Single && !layout.control;
}

/// The children, with those of each untitled group in the group's place.
std::vector<const Layout*> partsOf(const Layout& layout)
{
    std::vector<const Layout*> parts;
    for (const Layout& child : layout.children) {
        // Recursive, so that nested untitled groups dissolve too: one holding a and another with b
        // and c gives a, b, c.
        const auto inner = isSeeThrough(child) ? partsOf(child) : std::vector{&child};
        parts.insert(parts.end(), inner.begin(), inner.end());
    }
    return parts;
}

bool holdsList(const Layout& layout)
{
    return is<List>(layout) || std::ranges::any_of(layout.children, holdsList);
}

bool isBar(const Layout& tabs)
{
    // Tab hands over its content as one child, so a page without content holds one empty node. A
    // single page with content makes the whole thing more than a bar.
    return std::ranges::all_of(tabs.children,
                               [](const Layout& page) { return std::ranges::all_of(page.children, isNothing); });
}

/// Whether it can make use of more room in that direction. A list can; a frame fills what no list wants.
bool fills(const Layout& layout, Qt::Orientation direction)
{
    if (is<List>(layout) || is<Page>(layout) || (layout.shape == Shape::Tabs && !isBar(layout)))
        return true;
    // These grow sideways only. Downwards, a titled group grows just when something inside it
    // does.
    if (direction == Qt::Horizontal && (is<TextBox>(layout) || (is<Group>(layout) && !isSeeThrough(layout))))
        return true;
    // The pages of a bar are not asked, because a Page answers yes even when it is empty.
    return layout.shape != Shape::Tabs &&
           std::ranges::any_of(layout.children, [&](const Layout& child) { return fills(child, direction); });
}

bool isProse(const Layout* layout)
{
    // Bold labels are left out, so a heading is not run together with the text below it.
    return is<Label>(*layout) && !layout->control->traits().bold;
}

bool isTable(const Layout& layout)
{
    return layout.shape == Shape::Fields || layout.shape == Shape::Grid;
}

/// A prompt in mid-row keeps its distance from the control before it.
int distanceBefore(const Layout& part)
{
    if (isTable(part))
        return Margin;
    // This comes on top of the row's spacing: in a row of plain controls, a prompted input stands
    // 6 + 10 = 16 from its neighbour.
    return (is<Input>(part) || is<Display>(part)) && !part.control->text().empty() ? WideGap : 0;
}

class Builder {
public:
    explicit Builder(Send send) : send_{std::move(send)} {}

    QLayout* stack(const Layout& layout, int margin) { return box(layout, Qt::Vertical, margin); }

    // In the order in which the controls were reached; a group comes before its contents.
    std::vector<std::unique_ptr<Peer>> peers;

private:
    /// With `lead`, the prompt of the first control is left to the caller to place.
    QLayout* any(const Layout& layout, QLabel** lead = nullptr)
    {
        switch (layout.shape) {
        // A page that stands outside Tabs gets a tab widget to itself.
        case Shape::Single: return is<Page>(layout) ? tabs({&layout}, false) : single(layout, lead);
        case Shape::Fields: return fields(layout);
        case Shape::Row: return box(layout, Qt::Horizontal, 0, lead);
        case Shape::Stack: return stack(layout, 0);
        case Shape::Grid: return grid(layout);
        case Shape::Tabs: return tabs(partsOf(layout), isBar(layout));
        case Shape::Split: return split(layout);
        case Shape::Line: return line();
        case Shape::Stretch: break;
        }
        // Empty rather than null, because callers add the result to a layout of their own.
        return new QHBoxLayout;
    }

    static QHBoxLayout* holding(QWidget* widget)
    {
        auto* holder = new QHBoxLayout;
        holder->setSpacing(Gap);
        holder->addWidget(widget);
        return holder;
    }

    QLayout* single(const Layout& layout, QLabel** lead)
    {
        if (isNothing(layout))
            return new QHBoxLayout;
        // Added before the group's contents are built, to keep the order. The reference is to the
        // peer and not to its slot in the vector, so it stays valid when the contents add more
        // peers.
        Peer& peer = *peers.emplace_back(makePeer(*layout.control, send_));
        if (is<Group>(layout))
            peer.widget()->setLayout(stack(layout, WideGap));
        QHBoxLayout* holder = holding(peer.widget());
        if (lead)
            *lead = peer.prompt();
        else if (peer.prompt())
            holder->insertWidget(0, peer.prompt());
        // The spacer takes the spare width, so that the control stays next to its prompt. A text
        // box gets none and can stretch.
        if (peer.prompt() && !is<TextBox>(layout))
            holder->addStretch(0);
        return holder;
    }

    QLayout* box(const Layout& layout, Qt::Orientation direction, int margin, QLabel** lead = nullptr)
    {
        const bool across = direction == Qt::Horizontal;
        auto* line = new QBoxLayout{across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom};
        line->setContentsMargins(margin, margin, margin, margin);
        const auto parts = partsOf(layout);
        // Parts that have no children stand close together; one nested part is enough to widen all
        // the gaps.
        const bool ofControls = std::ranges::all_of(parts, [](const Layout* part) { return part->children.empty(); });
        line->setSpacing(ofControls ? Gap : WideGap);

        // A list has first claim on the room: beside a text box, which would also fill a row, only
        // the list grows.
        const bool listFills = holdsList(layout);
        bool filled = false;
        for (auto at = parts.begin(); at != parts.end(); ++at) {
            const Layout& part = **at;
            const bool grows = part.shape == Shape::Stretch || (listFills ? holdsList(part) : fills(part, direction));
            filled |= grows;
            if (part.shape == Shape::Stretch) {
                line->addStretch(1);
            } else if (!across && isProse(&part)) {
                const auto end = std::find_if_not(at, parts.end(), isProse);
                line->addLayout(paragraph({at, end}));
                // The loop steps on from here. With labels at 0 to 2, end is 3 and at becomes 2,
                // so the next part looked at is 3.
                at = end - 1;
            } else {
                QLayout* built = any(part, at == parts.begin() ? lead : nullptr);
                line->addLayout(built, grows ? 1 : 0);
                // The first part gets no extra distance, which keeps the row flush with what
                // stands above it.
                if (across && at != parts.begin())
                    built->setContentsMargins(distanceBefore(part), 0, 0, 0);
                if (across && isTable(part))
                    line->setAlignment(built, Qt::AlignTop);
            }
        }
        // When no part grows, a spacer at the end keeps the parts together instead of letting them
        // spread over the spare room.
        if (!filled)
            line->addStretch(across || margin > 0 ? 1 : 0);
        return line;
    }

    /// Labels that follow each other read as the lines of one text.
    QLayout* paragraph(std::span<const Layout* const> labels)
    {
        auto* lines = new QVBoxLayout;
        lines->setSpacing(1);
        for (const Layout* label : labels)
            lines->addLayout(any(*label));
        return lines;
    }

    static QGridLayout* makeGrid()
    {
        auto* table = new QGridLayout;
        table->setHorizontalSpacing(WideGap);
        table->setVerticalSpacing(Gap);
        return table;
    }

    QLayout* fields(const Layout& layout)
    {
        QGridLayout* table = makeGrid();
        // The controls take the spare width, while the prompts in column 0 stay as narrow as the
        // widest of them.
        table->setColumnStretch(1, 1);
        int row = 0;
        for (const Layout* part : partsOf(layout)) {
            QLabel* prompt = nullptr;
            const bool isInput = is<Input>(*part) || is<Display>(*part) || part->shape == Shape::Row;
            // Wrapped in a Row, a button keeps its natural width, because box ends a row that
            // nothing fills with a stretch. The Row may be temporary, since the peer is made from
            // the control and not from the node.
            QLayout* built = is<Button>(*part) ? any(Row{*part}) : any(*part, &prompt);
            if (prompt) {
                const auto* radios = dynamic_cast<const Radios*>(part->control);
                // Beside a control of several lines, the prompt belongs next to the first line.
                const bool tall = is<TextBox>(*part) || (radios && radios->traits().lines > 0);
                table->addWidget(prompt, row, 0, tall ? Qt::AlignTop : Qt::AlignVCenter);
            }
            // Whatever is neither input, display, row nor button starts in the prompt column and
            // spans both.
            if (isInput || is<Button>(*part))
                table->addLayout(built, row, 1);
            else
                table->addLayout(built, row, 0, 1, 2);
            ++row;
        }
        return table;
    }

    QLayout* grid(const Layout& layout)
    {
        QGridLayout* table = makeGrid();
        int row = 0;
        // A part that is not a Row makes a table row with a single cell.
        for (const Layout* cells : partsOf(layout)) {
            int column = 0;
            for (const Layout* cell : cells->shape == Shape::Row ? partsOf(*cells) : std::vector{cells}) {
                QLabel* prompt = nullptr;
                QLayout* built = any(*cell, &prompt);
                // An empty prompt uses up no column. A prompted control takes columns 0 and 1, and
                // one without a prompt after it takes column 2.
                if (prompt && promptIsGiven(*cell))
                    table->addWidget(prompt, row, column++);
                // A span of -1 runs to the last column, so a rule crosses the whole table.
                table->addLayout(built, row, column++, 1, cell->shape == Shape::Line ? -1 : 1);
            }
            ++row;
        }
        // columnCount() is the index just past the last column in use. Stretching that empty
        // column keeps the cells together on the left.
        table->setColumnStretch(table->columnCount(), 1);
        return table;
    }

    static bool promptIsGiven(const Layout& cell)
    {
        // A nested cell is judged by its first control, because that is the one whose prompt box
        // hands to the caller.
        return cell.children.empty() ? cell.control && !cell.control->text().empty()
                                     : promptIsGiven(cell.children.front());
    }

    QLayout* tabs(const std::vector<const Layout*>& pages, bool barOnly)
    {
        auto* sheet = new QTabWidget;
        sheet->setUsesScrollButtons(false);
        // A lone tab has nothing to switch to, so the Tab key passes it by.
        sheet->tabBar()->setFocusPolicy(pages.size() > 1 ? Qt::TabFocus : Qt::NoFocus);
        for (const Layout* page : pages) {
            // Each page must carry a Page control; another kind makes the cast throw.
            Peer& peer = *peers.emplace_back(makePagePeer(dynamic_cast<Page&>(*page->control), *sheet, send_));
            if (!barOnly)
                peer.widget()->setLayout(stack(*page, Margin));
        }
        sheet->setProperty("bar", barOnly);
        // A bar has empty pages, so it is kept from growing in height.
        if (barOnly)
            sheet->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return holding(sheet);
    }

    QLayout* split(const Layout& layout)
    {
        auto* splitter = new QSplitter;
        splitter->setChildrenCollapsible(false);
        splitter->setHandleWidth(WideGap);
        for (const Layout* part : partsOf(layout)) {
            auto* pane = new QWidget;
            // A splitter holds widgets and not layouts, hence a pane around each part.
            pane->setLayout(any(*part));
            pane->layout()->setContentsMargins({});
            splitter->addWidget(pane);
        }
        return holding(splitter);
    }

    static QLayout* line()
    {
        auto* rule = new QFrame;
        rule->setObjectName("rule");
        rule->setFixedHeight(1);
        return holding(rule);
    }

    Send send_;
};

void chainTabOrder(const std::vector<std::unique_ptr<Peer>>& peers)
{
    QWidget* last = nullptr;
    const auto chain = [&](QWidget* next) {
        // Skipped without touching last, so the chain joins the widgets on either side.
        if (next->focusPolicy() == Qt::NoFocus)
            return;
        if (last)
            QWidget::setTabOrder(last, next);
        last = next;
    };
    int order = 0;
    for (const auto& peer : peers) {
        QWidget* widget = peer->widget();
        // Counts every peer, including those that cannot take the focus.
        widget->setProperty("order", ++order);
        // The tab bar is chained from the current page alone, so it enters the order once.
        // QTabWidget keeps its pages in an inner stack, which makes it the grandparent of a page.
        if (const auto* page = dynamic_cast<Page*>(&peer->control()); page && page->current)
            chain(qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget())->tabBar());
        else if (dynamic_cast<Radios*>(&peer->control()))
            std::ranges::for_each(widget->findChildren<QRadioButton*>(), chain);
        else
            chain(widget);
    }
}

} // namespace

std::vector<std::unique_ptr<Peer>> build(const Layout& layout, QWidget& window, const Send& send)
{
    Builder builder{send};
    // stack looks only at the children of what it is given, so a root of another shape becomes the
    // sole child of a Stack.
    window.setLayout(builder.stack(layout.shape == Shape::Stack ? layout : Stack{layout}, Margin));
    chainTabOrder(builder.peers);
    // The move must be spelled out: a member of a local is not moved by itself, and unique
    // pointers cannot be copied.
    return std::move(builder.peers);
}

} // namespace stkbas::qt
