/*
 * Shows and changes the entity, site and period in GLO. readWorkplace pairs each of the three
 * fields with its choices, and changeWorkplace puts them in a dialog with one drop-down list for
 * each. The fields are written after OK and a second check for open windows, so a cancelled dialog
 * leaves GLO alone.
 */
#include "host/workplace.h"

#include "platform/runtime/message.h"
#include "platform/runtime/qt/look.h"
#include "platform/runtime/qt/modal.h"
#include "platform/tables/globals.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace stkbas::host {
namespace {

constexpr const char* Title = "Entity, Site and Period";

std::string captionOf(const Choice& choice)
{
    return fmt::format("{} – {}", choice.id, choice.description);
}

bool refusedForOpenWindows()
{
    if (reportedWindows() == 0)
        return false;
    message("Close the open windows before you change the entity, site or period.", Title);
    return true;
}

QComboBox* dropListOf(const Coordinate& coordinate)
{
    auto* list = new QComboBox;
    list->setMinimumWidth(280);
    list->setEnabled(!coordinate.choices.empty());
    for (const Choice& choice : coordinate.choices)
        list->addItem(QString::fromStdString(captionOf(choice)));
    // Selects by text, which works because caption() and the entries are made by the same
    // captionOf. A current value that is not on offer matches no entry, and the first one added
    // stays selected.
    list->setCurrentText(QString::fromStdString(coordinate.caption()));
    return list;
}

} // namespace

std::string Coordinate::caption() const
{
    const auto found = std::ranges::find(choices, current.value(), &Choice::id);
    if (found != choices.end())
        return captionOf(*found);
    // A value that is set but not on offer is shown as its bare ID.
    return current.empty() ? "–" : current.value().text();
}

Workplace readWorkplace()
{
    auto entities = entityChoices();
    auto sites = siteChoices();
    auto periods = periodChoices();
    // A coordinate refers to the field in GLO, so it shows later changes of the value, whereas its
    // choices are those of this call.
    return {{{"Entity:", GLO->CurrentEntityID, std::move(entities)},
             {"Site:", GLO->CurrentSiteID, std::move(sites)},
             {"Period:", GLO->CurrentPeriod, std::move(periods)}}};
}

bool changeWorkplace(const Workplace& workplace)
{
    if (refusedForOpenWindows())
        return false;

    const auto dialog = qt::makeWindow<QDialog>();
    dialog->setWindowTitle(qt::translated(Title));
    auto* form = new QFormLayout{dialog.get()};
    form->setContentsMargins(16, 16, 16, 12);
    form->setSpacing(10);
    form->setSizeConstraint(QLayout::SetFixedSize);
    // Refers to the coordinates of the caller's workplace, which outlives the dialog.
    std::vector<std::pair<const Coordinate&, QComboBox*>> lists;
    for (const Coordinate& coordinate : workplace)
        form->addRow(qt::translated(coordinate.prompt), lists.emplace_back(coordinate, dropListOf(coordinate)).second);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(qt::translated("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(qt::translated("Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
    form->addRow(buttons);

    // The menus stay alive meanwhile, so a window may have been opened since the first check.
    if (qt::showAndWait(*dialog) != QDialog::Accepted || refusedForOpenWindows())
        return false;
    for (const auto& [coordinate, list] : lists) {
        // An empty list has index -1 and leaves its field as it is. Otherwise the index fits the
        // choices, because dropListOf added them in the same order.
        if (list->currentIndex() >= 0)
            coordinate.current.set(coordinate.choices[list->currentIndex()].id);
    }
    // Also reached when OK confirmed the same choice as before.
    return true;
}

} // namespace stkbas::host
