/*
 * Opens the account selections, each a call to selectAccount with its own procedure name and an
 * account buffer.
 */
#include "stkbas/siblings/ledbas.h"

#include "frame/account.h"
#include "records/suite.h"

namespace stkbas {

void SELECTGLCOA()
{
    selectAccount({"SelectGLCOA", GLC7});
}

void SELECTGLCOA2()
{
    selectAccount({"SelectGLCOA2", GLC});
}

void SELECTGLCOA5()
{
    selectAccount({"SelectGLCOA5", GLC4});
}

void SELECTGLCOA9()
{
    selectAccount({"SelectGLCOA9", GLC2});
}

void SELECTGLCOA_QWENTITY(int purpose)
{
    constexpr int WorkInProcess = 2;
    // Purpose 2 narrows the choice to WIP and variance accounts; for 5, say, no kind is passed.
    const auto kind = purpose == WorkInProcess ? std::optional{AccountKind::WipOrVariance} : std::nullopt;
    selectAccount({"SelectGLCOA_QWEntity", GLC7, kind, QWE->EntityID.get()});
}

} // namespace stkbas
