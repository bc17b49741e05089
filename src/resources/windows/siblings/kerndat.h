/*
 * Defines the window for picking an entity, which lists the ID and description from the QWE
 * records.
 */
#pragma once

#include "frame/list.h"
#include "records/suite.h"

namespace stkbas {

struct LoginEntitySelector : ListDefinition {
    LoginEntitySelector() : ListDefinition{"Select Entity"} {}

    List LIST{
        {QWE->EntityID, "Entity ID", "s10"},
        {QWE->Description, "Description", "s50"},
    };

    Layout layout() override { return LIST; }
};

} // namespace stkbas
