/*
 * Sorts the exported procedures into one menu per area, then lays the same menus out as pages of
 * buttons. The menus come first, as the pages are built by walking their actions, and an entry
 * added later gets no button. A button triggers the action of its menu entry, so both ways of
 * opening a procedure run the same handler.
 */
#include "host/areas.h"

#include "host/widgets.h"
#include "platform/runtime/qt/look.h"
#include "platform/values/text.h"

#include <QGridLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace stkbas::host {
namespace {

struct AreaInfo {
    Menu menu;
    const char* title;
    const char* icon;
    const char* purpose;
};

constexpr AreaInfo Areas[] = {
    {Menu::Items, "Items", "area-items", "What you buy, make and sell."},
    {Menu::Stores, "Stores", "area-stores", "Where stock is kept, and the units that it is counted in."},
    {Menu::Classification, "Classification", "area-classification",
     "The groups and attributes that items are sorted by."},
    {Menu::Pricing, "Pricing", "area-pricing", "Prices, discounts and gifts."},
    {Menu::Inquiries, "Inquiries", "area-inquiries", "What is in stock, and how it came to be."},
    {Menu::PeriodEnd, "Period End", "area-period-end", "Costing, posting and closing a period."},
    {Menu::Ledger, "Ledger", "area-ledger", "Entities, taxes and the accounts that stock is posted to."},
    {Menu::Projects, "Projects", "area-projects", "Projects and their financing."},
    {Menu::SalesTargets, "Sales Targets", "area-sales-targets", "What is to be sold, by whom and when."},
};

constexpr int ButtonColumns = 3;
constexpr int SideWidth = 230;

QMenu& submenu(QMenu& parent, const QString& title)
{
    // Steps are matched by their translated title, so entries whose paths share a step land in one
    // submenu.
    for (const QAction* action : parent.actions()) {
        if (action->menu() && action->text() == title)
            return *action->menu();
    }
    return *parent.addMenu(title);
}

QAction& addEntry(QMenu& area, const std::string& path)
{
    // The last step names the entry and those before it the submenus: "A|B|C" puts C in B within
    // A, and a path without a bar goes straight into the area's menu.
    const std::vector<std::string> steps = split(path, '|');
    QMenu* menu = &area;
    for (const std::string& step : std::span{steps}.first(steps.size() - 1))
        menu = &submenu(*menu, qt::translated(step));
    return *menu->addAction(qt::translated(steps.back()));
}

/// Gives each title the first of its letters that no other has, as the letters differ with the language.
void assignAccelerators(QMenuBar& bar)
{
    QString taken;
    for (QAction* title : bar.actions()) {
        QString text = title->text();
        // With all the areas present in English, Items takes I, so Inquiries gets N; Pricing takes
        // P, so Period End gets E and Projects R. A title whose letters are all taken goes
        // without. The const view keeps the string from detaching, so the iterator can be compared
        // with cend().
        const auto letter = std::ranges::find_if(std::as_const(text), [&](QChar character) {
            return character.isLetter() && !taken.contains(character, Qt::CaseInsensitive);
        });
        if (letter != text.cend()) {
            taken += *letter;
            title->setText(text.insert(letter - text.cbegin(), '&'));
        }
    }
}

QPushButton* buttonOf(QAction* entry)
{
    // The icon text comes without the accelerator mark; an ampersand still in it is doubled, or
    // the button would take it for a mark of its own.
    auto* button = new QPushButton{entry->iconText().replace('&', "&&")};
    button->setObjectName("entry");
    button->setAutoDefault(true); // so that Enter presses it
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, entry, &QAction::trigger);
    return button;
}

void addHeading(QGridLayout& grid, QLabel* heading)
{
    grid.addWidget(heading, grid.rowCount(), 0, 1, ButtonColumns);
}

/// The menu's own entries, and then each submenu's under its heading.
void addButtons(QGridLayout& grid, const QMenu& menu)
{
    // Read once, because the row count grows as buttons are added.
    const int firstRow = grid.rowCount();
    int count = 0;
    for (QAction* action : menu.actions()) {
        if (!action->menu()) {
            // Fills row by row: the fifth button, with a count of 4, goes to the second row and
            // second column.
            grid.addWidget(buttonOf(action), firstRow + count / ButtonColumns, count % ButtonColumns);
            ++count;
        }
    }
    // A second pass, so that the menu's own entries stay together above the first heading, even
    // where a submenu was added between them.
    for (const QAction* action : menu.actions()) {
        if (action->menu()) {
            addHeading(grid, label(action->iconText(), "group"));
            addButtons(grid, *action->menu());
        }
    }
}

QWidget* pageOf(const Area& area)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout{page};
    grid->setContentsMargins(32, 24, 32, 24);
    grid->setSpacing(10);
    addHeading(*grid, label(area.menu->menuAction()->iconText(), "areaTitle"));
    addHeading(*grid, label(qt::translated(area.purpose), "areaPurpose"));
    addButtons(*grid, *area.menu);
    for (int column = 0; column < ButtonColumns; ++column)
        grid->setColumnStretch(column, 1);
    // An empty last row takes the spare height, which keeps the buttons together at the top.
    grid->setRowStretch(grid->rowCount(), 1);

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(page);
    return scroller;
}

} // namespace

std::vector<Area> addAreaMenus(QMenuBar& bar, std::span<const Export> exports,
                               const std::function<void(const Export&)>& open)
{
    std::vector<Area> areas;
    // The areas' order here sets that of the menus; within a menu, entries keep the order of the
    // exports.
    for (const AreaInfo& info : Areas) {
        QMenu* menu = nullptr;
        for (const Export& exported : exports) {
            if (exported.menu != info.menu)
                continue;
            // Made at the first matching export, so an area without any gets neither a menu nor a
            // page.
            if (!menu)
                menu = bar.addMenu(qt::translated(info.title));
            // The handler copies the callback but refers to the export where it lies in the
            // caller's span.
            QObject::connect(&addEntry(*menu, exported.path), &QAction::triggered,
                             [open, &exported] { open(exported); });
        }
        if (menu)
            areas.push_back({info.icon, info.purpose, menu});
    }
    // Waits until every area's menu is on the bar, as each letter depends on those taken before
    // it.
    assignAccelerators(bar);
    return areas;
}

QWidget* areaPages(const std::vector<Area>& areas)
{
    auto* list = new QListWidget;
    list->setObjectName("areas");
    list->setFixedWidth(SideWidth);
    list->setIconSize({20, 20});

    auto* whole = new QWidget;
    auto* pages = new QStackedWidget;
    auto* grid = new QGridLayout{whole};
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(brand(), 0, 0);
    grid->addWidget(list, 1, 0);
    grid->addWidget(pages, 0, 1, 2, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    // List and pages are filled in step, so that a row's number is also its page's index.
    for (const Area& area : areas) {
        list->addItem(new QListWidgetItem{qt::icon(area.icon), area.menu->menuAction()->iconText()});
        pages->addWidget(pageOf(area));
    }
    QObject::connect(list, &QListWidget::currentRowChanged, pages, &QStackedWidget::setCurrentIndex);
    list->setCurrentRow(0);
    return whole;
}

} // namespace stkbas::host
