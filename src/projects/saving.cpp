/*
 * Hooks the upkeep of a project's own location and cost centre into the steps of saving the
 * project. The closing is confirmed before the save, the related records and the audit line are
 * written just before the project itself, and a failed audit line is reported once the save is
 * over. Nothing is hooked in for a delete.
 */
#include "projects/project_form.h"
#include "projects/set_up.h"

namespace stkbas::projects {
namespace {

void createLocation()
{
    // A location that already bears the ID is kept as it is, warehouse included.
    if (db::exists("select from INLocation where LocationID = {}", QWP2->ProjectID))
        return;
    db::execute("call QWInsert_LocationFromProject({}, {}, {})", QWP2->ProjectID, QWP2->Description, GLO->CurrentLogin);
    // The default may come from the settings file, which the routine cannot read.
    db::execute("update INLocation set WarehouseID = w.ID from INWarehouse w where w.ID = {} and LocationID = {}",
                defaultWarehouse(), QWP2->ProjectID);
}

void takeOwnCostCenter()
{
    // An existing cost centre under this number and ID is reused unchanged.
    if (!GLC8->fetch(QWP2->CC_No, QWP2->ProjectID)) {
        GLC8->CC_No = QWP2->CC_No;
        GLC8->CC_ID = QWP2->ProjectID;
        GLC8->Description = QWP2->Description;
        GLC8->Added_by = GLO->CurrentLogin;
        GLC8->insert();
    }
    // Set in the buffer before the project is written, so the link is saved with it.
    QWP2->CC_ID = QWP2->ProjectID;
}

void blockLocationAndCostCenters()
{
    db::execute("update INLocation set Blocked = 1, Changed_by = {} where LocationID = {}", GLO->CurrentLogin,
                QWP2->ProjectID);
    if (hasOwnCostCenter())
        db::execute("update GLCostCenter set Closed = 1, Changed_by = {} where CC_ID = {}", GLO->CurrentLogin,
                    QWP2->ProjectID);
}

} // namespace

Saving::Saving(ProjectProcedure& form) : form_{form}
{
    if (form.deleting())
        return;
    form.beforeSave({this, &Saving::confirmClosing});
    // Creation comes before blocking, because a project entered as closed needs its location and
    // cost centre to exist before the updates can find them.
    form.beforeWrite([this] {
        if (hasOwnLocation() && idIsNew())
            createLocation();
        if (hasOwnCostCenter() && idIsNew())
            takeOwnCostCenter();
        if (closesOwnLocation())
            blockLocationAndCostCenters();
        logClosing();
    });
    form.afterSave([this] {
        if (logFailure_)
            std::rethrow_exception(logFailure_);
    });
}

/// If another project has the ID after all, the write is refused and undoes whatever was done for it.
bool Saving::idIsNew() const
{
    return form_.inserting() || form_.changed(QWP2->ProjectID);
}

bool Saving::closesOwnLocation() const
{
    return hasOwnLocation() && QWP2->Closed == 1 && (idIsNew() || form_.changed(QWP2->Closed));
}

void Saving::confirmClosing()
{
    // Declining puts Closed back to 0 before anything is written, so closesOwnLocation() is false
    // from then on and the project is saved open.
    if (closesOwnLocation() && !confirm("Closing this project will also block project location and project cost "
                                        "center.|Do you want to process anyway?",
                                        "Close Project"))
        QWP2->Closed = 0;
}

/// A line that cannot be written does not stop the save.
void Saving::logClosing()
{
    // Cleared on each attempt, so that a failure from an attempt that was repeated is not reported
    // after a later success.
    logFailure_ = nullptr;
    // Reopening is logged too: when Closed goes from 1 to 0, the first test fails but the second
    // holds, and the line says "unclose". A project inserted as closed is logged only if it has
    // its own location.
    if (!closesOwnLocation() && !(form_.changing() && form_.changed(QWP2->Closed)))
        return;
    const std::string line = fmt::format("User ({}) {} Project ID {}", GLO->CurrentLogin,
                                         QWP2->Closed == 1 ? "close" : "unclose", QWP2->ProjectID);
    try {
        db::transaction([&] { db::execute("call QWInsert_QWExceptionLog(0, {}, 'IN', 'Master', 'Close')", line); });
    } catch (const db::Error& error) {
        if (error.isCollision())
            throw; // the whole save is tried again, and the line with it
        logFailure_ = std::current_exception();
    }
}

} // namespace stkbas::projects
