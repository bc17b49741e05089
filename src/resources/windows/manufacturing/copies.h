/*
 * Lays out four dialogs that ask for the target of a copy: a routing, an operation, a bill of
 * material between routings, and one between items. None of them copies anything; the code that
 * opens a window reads its fields afterwards. The first two show their source straight from MFR1
 * and MFR2, so the chosen row must be loaded there beforehand, while the other two ask for the
 * source as well. Target controls are bound to fields of the window, so typing a target leaves the
 * loaded records as they are.
 */
#pragma once

#include "frame/dialog.h"
#include "records/manufacturing.h"

namespace stkbas {

/// The source of a routing copy and of an operation copy is the row under the list's cursor, which is only shown.
struct RoutingCopyWindow : DialogDefinition {
    RoutingCopyWindow() : DialogDefinition{"Copy Routing"} {}

    // Kept apart from MFR1 so that source and target can differ on screen, for example routing 5
    // above and routing 8 below.
    IntegerField routing;
    TextField item{30};
    DecimalField upToQty{19, 4};

    // Read-only because the control is bound to the record itself: an edit would change the source
    // row's field, not the copy.
    Entry FROMROUID_{MFR1->RouID, "Routing ID:", "n-14", {.readOnly = true}};
    Entry FROMITEMID_{MFR1->ItemID, "Item ID:", "s30", {.readOnly = true}};
    Entry FROMUPTOQTY_{MFR1->UptoQty, "Up to Qty:", quantityPicture("n25.4"), {.readOnly = true}};
    Entry TOROUID_{routing, "Routing ID:", "n-14"};
    Entry TOITEMID_{item, "Item ID:", "s30"};
    Entry TOUPTOQTY_{upToQty, "Up to Qty:", quantityPicture("n25.4")};

    Layout layout() override
    {
        return Stack{Box{"Source", Fields{FROMROUID_, FROMITEMID_, FROMUPTOQTY_}},
                     Box{"Target", Fields{TOROUID_, TOITEMID_, TOUPTOQTY_}}};
    }
};

struct OperationCopyWindow : DialogDefinition {
    OperationCopyWindow() : DialogDefinition{"Copy Routing Detail"} {}

    IntegerField operation;
    IntegerField revision;
    DateField effective;

    Entry FROMOPERNO_{MFR2->OperNo, "From Operation No:", "n-14", {.readOnly = true}};
    Entry FROMREVNO_{MFR2->Rev, "From Rev No:", "n-14", {.readOnly = true}};
    Entry TOOPERNO_{operation, "To Operation No:", "n-14"};
    Entry TOREVNO_{revision, "To Rev No:", "n-14"};
    Entry EFF_DATE{effective, "Date Effective:", "d6"};

    Layout layout() override
    {
        return Row{Box{"Source", Fields{FROMOPERNO_, FROMREVNO_}},
                   Box{"Target", Fields{TOOPERNO_, TOREVNO_, EFF_DATE}}};
    }
};

struct BillCopyWindow : DialogDefinition {
    // The base class and its buttons are built before this body runs, so CANCEL can be relabelled
    // here.
    BillCopyWindow() : DialogDefinition{"Copy Bill Of Material"} { CANCEL.setText("Close"); }

    IntegerField fromRouting;
    IntegerField fromRevision;
    IntegerField toRouting;
    IntegerField toRevision;
    DateField effective;
    DateField expired;

    Entry FROMROUID_{fromRouting, "From Routing ID :", "n-14"};
    Entry FROMREV_{fromRevision, "From Revision :", "n-14"};
    Entry TOROUID_{toRouting, "To Routing ID :", "n-14"};
    Entry TOREV_{toRevision, "To Revision :", "n-14"};
    // The user cannot type this date, so code has to put it into `effective`; `expired` is open to
    // entry.
    Entry DATEEFF_{effective, "Date Effective :", "d6-", {.readOnly = true}};
    Entry DATEEXP_{expired, "Date Expired :", "d6-"};

    Layout layout() override
    {
        return Row{Box{"Source", Fields{FROMROUID_, FROMREV_}},
                   Box{"Target", Fields{TOROUID_, TOREV_, DATEEFF_, DATEEXP_}}};
    }
};

struct ItemBillCopyWindow : DialogDefinition {
    ItemBillCopyWindow() : DialogDefinition{"Copy Item Bill Of Material"} { CANCEL.setText("Close"); }

    TextField source{30};
    TextField target{30};
    // Each check box has a field of its own, so the three options are independent and the reader
    // of this window meets them in any combination.
    IntegerField newItem;
    IntegerField routings;
    IntegerField bill;

    Entry FROMPARENTID_{source, "From Item ID:", "s30"};
    Entry TOPARENTID_{target, "To Item ID:", "s30"};
    Button CALLLOOKUP{"..."};
    CheckBox CNEWITEM{newItem, " New Item ID"};
    CheckBox CROUTING{routings, " Only Routing"};
    CheckBox CBOM{bill, " Only BOM"};

    Layout layout() override
    {
        return Stack{Box{"Source", Fields{FROMPARENTID_}}, Box{"Target", Fields{Row{TOPARENTID_, CALLLOOKUP}}},
                     Row{CNEWITEM, CROUTING, CBOM}};
    }
};

} // namespace stkbas
