#pragma once

#include "platform/tables/field.h"
#include "stkbas/request.h"

#include <memory>
#include <string>
#include <vector>

namespace stkbas {

/// The values that the whole application shares. The host sets them at sign-on; every range starts wide open.
struct Globals {
    Globals();

    /// The value of this name, in any case, or null. A new value is listed there too, so that expressions see it.
    const Field* named(std::string_view name) const;

    /// Sorts after every ID.
    static constexpr const char* HighestText = "\U0010FFFF";

    TextField CurrentLogin{12};
    IntegerField CurrentPeriod;
    TextField CurrentEntityID{10};
    TextField CurrentSiteID{10};
    /// The currencies of the two valuations.
    TextField CCY1{3};
    TextField CCY2{3};

    TextField SiteID1{10};
    TextField SiteID2{10};
    TextField Entity1{10};
    TextField Entity2{10};
    /// The item groups on offer.
    IntegerField Range1;
    IntegerField Range2;
    IntegerField FromCustGroup;
    IntegerField ToCustGroup;

    IntegerField PicturePrice;
    IntegerField CalculateNetStock;
    IntegerField LocationID_Is_ProjectID;
    IntegerField UseCC4Project;
    IntegerField UseFormSet;
    IntegerField ChooseCustomerFirst;

    /// The item handed to a window that does not find it in the item buffer.
    TextField ItemID{30};
    /// The threads that bill-of-material lists were started on.
    std::vector<int> ToKill;
    int KillCount = 0;
};

extern const std::unique_ptr<Globals> GLO;
/// The application's short name, which also names its folders.
extern std::string AppNameDesc;

/// Raised by a caller who wants the next classification lookup limited to the entity's range of IDs.
extern bool LookupRangeRequested;

// A window tells the host that it has opened or closed, so that the working period is not changed under it.
/// `code` is 1 on opening and 2 on closing.
void MYACCESSECURITY(int code, const std::string& procedure);
/// `open` is 1 on opening and 0 on closing.
void SETCOUNTWINDOW(int open);
/// How many windows have reported themselves open.
int reportedWindows();

} // namespace stkbas
