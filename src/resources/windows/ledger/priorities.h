#pragma once

#include "frame/form.h"
#include "records/suite.h"

namespace stkbas {

struct PrioritiesForm : FormDefinition {
    PrioritiesForm() : FormDefinition{"Cost Center & Accounts Priority"} {}

    IntegerField useTaxTypeAccounts;

    CheckBox QWS_OVERRIDEPRJ{QWS->OverridePrj, "Project Cost Center override Item Cost Center"};
    CheckBox QWS_USEGLITEMACCOUNTS_{QWS->UseGLItemAccounts_,
                                    "Use sales accounts in Inventory GL group instead of A/R GL group"};
    CheckBox USEQWTAXTYPEACC_{useTaxTypeAccounts, "Use tax accounts in Tax Type instead of AP/AR GL Group"};

    Layout layout() override { return Stack{QWS_OVERRIDEPRJ, QWS_USEGLITEMACCOUNTS_, USEQWTAXTYPEACC_}; }
};

} // namespace stkbas
