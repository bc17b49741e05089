/*
 * Edits one fixed row of options, plus an option that lives in a setting outside that row. The
 * setting is copied into the window on opening and stored again before the record is written.
 */
#include "resources/windows/ledger/priorities.h"

#include "records/suite.h"
#include "stkbas/ledger.h"

namespace stkbas {
namespace {

constexpr Setting<> UseQWTaxTypeAcc_{"UseQWTaxTypeAcc_"};
constexpr int SetUpRow = 1;

class Priorities : public FormProcedure<PrioritiesForm> {
public:
    Priorities() : FormProcedure{"CCPriority", QWS}
    {
        rights({{"OverridePrj", disables(w.QWS_OVERRIDEPRJ)},
                {"UseGLItemAcc", disables(w.QWS_USEGLITEMACCOUNTS_)},
                {"UseTaxTypeAcc", disables(w.USEQWTAXTYPEACC_)}});
        keepsTitle();
        writes(UseQWTaxTypeAcc_);
        primes([] { QWS->ID = SetUpRow; });
        onOpen([this] { w.useTaxTypeAccounts = UseQWTaxTypeAcc_(); });
        beforeWrite([this] { UseQWTaxTypeAcc_.store(w.useTaxTypeAccounts.value().as<int>()); });
    }

private:
    Level prepare() override
    {
        // The caller's request is overridden before the base class prepares: change if row 1
        // exists, otherwise insert.
        setRequest(QWS->fetch(SetUpRow) ? RequestChange : RequestInsert);
        return FormProcedure::prepare();
    }
};

} // namespace

void CCPRIORITY()
{
    Priorities{}.run();
}

} // namespace stkbas
