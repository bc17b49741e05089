#include "resources/windows/periodend/transaction_forms.h"

#include "frame/scope.h"
#include "periodend/transaction_forms.h"
#include "stkbas/periodend.h"

namespace stkbas {
namespace {

/// The window shows next to nothing of the row, so the rest is written as the caller has left it in the buffer.
void editAsGiven(std::string name, Record& record)
{
    const Request request = GlobalRequest;
    const RecordValues given = record.values();
    const RecordValues read = record.asRead();
    const bool showsOtherRow = &record != &*INT4;

    FormProcedure<TransactionHeaderForm> form{std::move(name), record, showsOtherRow};
    if (request == RequestNone || request == RequestSelect)
        form.keepsTitle();
    form.primes([&] { record.restore(given); });
    // A buffer into which this row was never read holds only its key.
    if (form.changing() && !read.empty() && record.keyText(read) == record.keyText(given)) {
        form.onOpen([&] { record.restore(given); });
        form.writesWith([&] { record.update(read); });
    }
    form.run();
}

} // namespace

void selectUnpostedTransaction()
{
    ListProcedure<TransactionSelector> list{"SelectINTransHdr"};
    auto& w = list.window();
    list.rights(); // the forms that it leads to have none of their own
    auto& documents =
        list.rows(w.LIST, INT4)
            .where(equals(INT4->PeriodID, GLO->CurrentPeriod) && sql("INT4.Posted = 0"))
            .where(inUserRanges(INT4->SiteID, INT4->EntityID) && linkedToLogin(INT4->SiteID, INT4->EntityID));
    list.rows(w.LINES, INT2)
        .follows(documents, {{INT2->SiteID, INT4->SiteID}, {INT2->Sys, INT4->Sys}})
        .withoutLocator();
    list.run();
}

void FTINTRANSHDR()
{
    editAsGiven("fTINTransHdr", INT4);
}

void FTINTRANSDTL()
{
    editAsGiven("fTINTransDtl", INT2);
}

} // namespace stkbas
