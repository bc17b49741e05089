/*
 * Asks which vouchers of the current period to post and into which batch, with title and purpose
 * supplied by the creator so that one dialog serves several kinds of posting. Dates, types,
 * entities and numbers each form a from-to pair kept in the window's fields. The drop-down lists
 * start without choices and need filling before use.
 */
#pragma once

#include "frame/dialog.h"

namespace stkbas {

struct PostingDialog : DialogDefinition {
    PostingDialog(std::string windowTitle, std::string purpose)
        : DialogDefinition{std::move(windowTitle)}, PURPOSE{std::move(purpose)}
    {}

    DateField date1;
    DateField date2;
    TextField type1{5};
    TextField type2{5};
    TextField entity1{10};
    TextField entity2{10};
    TextField no1{15};
    TextField no2{15};
    TextField batchID{10};

    // Has no initializer of its own because its text comes from the constructor.
    Label PURPOSE;
    Display GLO_CURRENTPERIOD{GLO->CurrentPeriod, "Period", "n4", {.bold = true}};
    Entry DATE1{date1, "From Date:", "d6-", {.width = 18}};
    Entry DATE2{date2, "To Date:", "d6-", {.width = 18}};
    Drop TYPE1{type1, "From Type:", {}, {.width = 15}};
    Drop TYPE2{type2, "To Type:", {}, {.width = 15}};
    Drop ENTITY1{entity1, "From Entity:", {}, {.width = 15}};
    Drop ENTITY2{entity2, "To Entity:", {}, {.width = 15}};
    Entry NO1{no1, "From No:", "s15", {.width = 18}};
    Entry NO2{no2, "To No:", "s15", {.width = 18}};
    Drop LOC_BATCH{batchID, "Destination Batch ID:", {}, {.width = 15}};
    // Hidden until code shows it while posting runs.
    Label MESSAGE_STR{"Backend processing.....please wait!", {.bold = true, .hidden = true}};

    Layout layout() override
    {
        // The grid keeps both ends of a range on one row, with the From controls in one column and
        // the To controls in the other.
        return Stack{
            PURPOSE,
            Fields{GLO_CURRENTPERIOD},
            "Advise other users to refrain from accessing this period's vouchers",
            Line{},
            Grid{Row{DATE1, DATE2}, Row{TYPE1, TYPE2}, Row{ENTITY1, ENTITY2}, Row{NO1, NO2}, Row{LOC_BATCH}},
        };
    }
    // Puts the waiting message in the button area, apart from the body.
    Layout buttons() override { return MESSAGE_STR; }
};

} // namespace stkbas
