/*
 * Guards the deletion of a project and clears up after it. Two checks can refuse the delete
 * beforehand, and two steps after the write remove the project's location, with its item balances,
 * and its cost centre. They find these by the ProjectID still in QWP2, since both carry the
 * project's ID as their own.
 */
#include "projects/project_form.h"
#include "projects/set_up.h"
#include "records/stores.h"

namespace stkbas::projects {
namespace {

// The SQLSTATE of a foreign-key violation in PostgreSQL.
constexpr std::string_view StillReferenced = "23503";

bool anyDocumentLine(const Sql& condition)
{
    // Only existence matters, so union all spares the database the removal of duplicates.
    return db::exists("select from (select LocationID, ProjectID from PRTransDtl "
                      "union all select LocationID, ProjectID from PSTransDtl "
                      "union all select LocationID, ProjectID from INTransDtl "
                      "union all select LocationID, ProjectID from RPTransDtl) line where {}",
                      condition);
}

Level refuseLocationWithLines()
{
    if (!hasOwnLocation())
        return LevelOk;
    // A line counts when it lies in the project's location or is booked to the project in another
    // one.
    if (anyDocumentLine(sql("LocationID = {} or ProjectID = {}", QWP2->ProjectID, QWP2->ProjectID))) {
        message(fmt::format("Cannot delete project location: transaction(s) already exists for this project in this "
                            "location <{}>",
                            QWP2->ProjectID),
                "Warning", Icon::Stop);
        return LevelStay;
    }
    message("Deleting this project will also delete project location and item balances in this location", "Information",
            Icon::Information);
    return LevelOk;
}

Level refuseProjectInUse()
{
    if (!isInUse())
        return LevelOk;
    message(fmt::format("Cannot delete Master Project ({}) for it is still used on another tables", QWP2->ProjectID),
            "Warning", Icon::Stop);
    return LevelStay;
}

/// A line may have been entered there while the user was being asked.
void deleteLocationWithoutLines()
{
    if (anyDocumentLine(sql("LocationID = {}", QWP2->ProjectID)))
        return;
    // Balances go first, as they refer to the location by the ID of the row removed next.
    db::execute("delete from INItemBalance where LocationID = {}", QWP2->ProjectID);
    if (INL->fetch(QWP2->ProjectID))
        INL->remove();
}

void deleteCostCenterUnlessUsed()
{
    try {
        db::transaction([] {
            db::execute("delete from GLCostCenter where CC_No = {} and CC_ID = {}", QWP2->CC_No, QWP2->ProjectID);
        });
    } catch (const db::Error& error) {
        // A cost centre that other rows still refer to is kept without a message. Other database
        // errors go on to the caller.
        if (error.state != StillReferenced)
            throw;
    }
}

} // namespace

void deletesWithLocation(ProjectProcedure& form)
{
    form.beforeDelete(refuseLocationWithLines);
    form.beforeDelete(refuseProjectInUse);
    if (form.deleting() && hasOwnLocation()) {
        form.afterWrite(deleteLocationWithoutLines);
        form.afterWrite(deleteCostCenterUnlessUsed);
    }
}

} // namespace stkbas::projects
