/*
 * Asks for a range of dates and lists logged events from QWE2. The dialog keeps the dates in its
 * own fields, so the code that opens the list has to carry them over into the selection of rows.
 */
#pragma once

#include "frame/dialog.h"
#include "frame/list.h"
#include "records/period_end.h"

namespace stkbas {

struct ExceptionLogDialog : DialogDefinition {
    ExceptionLogDialog() : DialogDefinition{"Exception Log"} {}

    DateField date1;
    DateField date2;

    Entry DATE1{date1, "From Date:", "d6-"};
    Entry DATE2{date2, "To Date:", "d6-"};

    Layout layout() override { return Fields{DATE1, DATE2}; }
};

struct ExceptionLogList : ListDefinition {
    ExceptionLogList() : ListDefinition{"Exception Log"} {}

    // Bound to no control, so the user neither sees nor changes it in this window.
    IntegerField sessionID;

    List LIST{
        {QWE2->EventDate_DATE, "Date", "d6-"}, {QWE2->EventDate_TIME, "Time", "t7"}, {QWE2->Menu, "Menu", "s25"},
        {QWE2->Submenu, "Submenu", "s25"},     {QWE2->EventStatus, "Status", "n-7"}, {QWE2->EventStr, "Event", "s255"},
    };

    Layout layout() override { return LIST; }
};

} // namespace stkbas
