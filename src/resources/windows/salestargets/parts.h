#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/items.h"
#include "records/partners.h"
#include "records/sales_targets.h"
#include "records/sales_targets_views.h"

namespace stkbas {

/// A form that keeps its title and names its request beside the buttons.
struct UpdateRecordsForm : FormDefinition {
    UpdateRecordsForm() : FormDefinition{"Update Records..."} {}

    Label ACTIONMESSAGE;

    Layout buttons() override { return ACTIONMESSAGE; }
};

/// Names the target in the INSALESTARGET buffer above a list.
struct SalesTargetHead {
    Display INST_ENTITYID{INST->EntityID, "Entity ID:", "s10"};
    Display INST_YEARID{INST->YearID, "Year ID:", "s5"};
    Display INST_MONTHID{INST->MonthID, "Month ID:", "s5"};
    Display INST_CALENDARID{INST->CalendarID, "Calendar ID:", "s25", {.width = 16}};

    Layout row() { return Row{INST_ENTITYID, INST_YEARID, INST_MONTHID, INST_CALENDARID, Stretch{}}; }
};

/// The months after the one given.
inline Choices targetMonths(int after = 0)
{
    const Choices year{{"1 - January", 1},   {"2 - February", 2},  {"3 - March", 3},      {"4 - April", 4},
                       {"5 - May", 5},       {"6 - June", 6},      {"7 - July", 7},       {"8 - August", 8},
                       {"9 - September", 9}, {"10 - October", 10}, {"11 - November", 11}, {"12 - December", 12}};
    return {year.begin() + after, year.end()};
}

} // namespace stkbas
