#include "pricing/audit.h"

#include "records/suite.h"

namespace stkbas {

void audits(FormFrame& form, AuditText text)
{
    form.writes(QWEL);
    form.afterWrite([&form, text = std::move(text)] {
        if (form.inserting())
            return;
        const std::string line = text(form.deleting() ? "Delete" : "Change");
        try {
            db::transaction([&] {
                db::execute("call QWInsert_QWExceptionLogLogin(0, {}, 'IN', 'Master', 'Price Master', {})", line,
                            GLO->CurrentLogin);
            });
        } catch (const db::Error& error) {
            // Any other failure undoes only the inner transaction; this one has the whole write tried again.
            if (error.isCollision())
                throw;
        }
    });
}

} // namespace stkbas
