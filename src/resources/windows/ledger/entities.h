#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/suite.h"

namespace stkbas {

struct EntityList : ListDefinition {
    EntityList() : ListDefinition{"Entity"} {}

    List LIST{
        {QWE->EntityID, "Entity ID", "s10"},
        {QWE->Description, "Description", "s50"},
        {QWE->TaxID, "Tax ID", "s25"},
        {QWE->RE_Account, "RE Account", "n-14"},
        {QWE->LYRE_Account, "LYRE Account", "n-14"},
        {QWE->FX_GL_Account, "FX GL Account", "n-14"},
        {QWE->IC_Account, "IC Account", "n-14"},
    };

    Layout layout() override { return LIST; }
};

struct EntityForm : FormDefinition {
    Entry QWE_ENTITYID{QWE->EntityID, "Entity ID:", "s10"};
    Entry QWE_DESCRIPTION{QWE->Description, "Description:", "s50"};
    Entry QWE_TAXID{QWE->TaxID, "Tax ID:", "s25"};
    Entry QWE_RE_ACCOUNT{QWE->RE_Account, "RE Account:", "n-14"};
    Entry QWE_LYRE_ACCOUNT{QWE->LYRE_Account, "LYRE Account:", "n-14"};
    Entry QWE_FX_GL_ACCOUNT{QWE->FX_GL_Account, "FX GL Account:", "n-14"};
    Entry QWE_IC_ACCOUNT{QWE->IC_Account, "IC Account:", "n-14"};

    Layout layout() override
    {
        return Tab{"General", Fields{QWE_ENTITYID, QWE_DESCRIPTION, QWE_TAXID, QWE_RE_ACCOUNT, QWE_LYRE_ACCOUNT,
                                     QWE_FX_GL_ACCOUNT, QWE_IC_ACCOUNT}};
    }
};

} // namespace stkbas
