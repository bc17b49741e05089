/*
 * Holds the values that the whole program shares, and lets them be found by name. call() passes a
 * request to a procedure and reads its response through variables that exist once for each thread.
 * The window tallies at the end are common to all threads.
 */
#include "platform/tables/globals.h"

#include "platform/values/text.h"

#include <set>

namespace stkbas {
namespace {

// A name occurs once for each time it was reported open.
std::multiset<std::string> securedWindows;
int countedWindows = 0;

} // namespace

const std::unique_ptr<Globals> GLO = std::make_unique<Globals>();
std::string AppNameDesc = "tolvo";
bool LookupRangeRequested = false;
ThreadLocal<Request> GlobalRequest;
ThreadLocal<Response> GlobalResponse;

Globals::Globals()
{
    // Upper ends start at the highest value and lower ends stay empty, so an unset range is wide
    // open.
    SiteID2 = HighestText;
    Entity2 = HighestText;
    Range2 = INT32_MAX;
    ToCustGroup = INT32_MAX;
    PicturePrice = 2;
}

// Ignores case and returns null for a name that is not listed, so a new global must be added here
// to be found.
const Field* Globals::named(std::string_view name) const
{
    const std::pair<const char*, const Field*> fields[] = {
        {"CurrentLogin", &CurrentLogin},
        {"CurrentPeriod", &CurrentPeriod},
        {"CurrentEntityID", &CurrentEntityID},
        {"CurrentSiteID", &CurrentSiteID},
        {"CCY1", &CCY1},
        {"CCY2", &CCY2},
        {"SiteID1", &SiteID1},
        {"SiteID2", &SiteID2},
        {"Entity1", &Entity1},
        {"Entity2", &Entity2},
        {"Range1", &Range1},
        {"Range2", &Range2},
        {"FromCustGroup", &FromCustGroup},
        {"ToCustGroup", &ToCustGroup},
        {"PicturePrice", &PicturePrice},
        {"CalculateNetStock", &CalculateNetStock},
        {"LocationID_Is_ProjectID", &LocationID_Is_ProjectID},
        {"UseCC4Project", &UseCC4Project},
        {"UseFormSet", &UseFormSet},
        {"ChooseCustomerFirst", &ChooseCustomerFirst},
        {"ItemID", &ItemID},
    };
    for (const auto& [own, field] : fields) {
        if (upper(own) == upper(name))
            return field;
    }
    return nullptr;
}

// A nested call() leaves the request at RequestNone and overwrites the response, so a procedure
// must read its request before such a call and set its response after it.
bool call(Request request, const std::function<void()>& procedure)
{
    GlobalRequest = request;
    GlobalResponse = ResponseNone;
    procedure();
    GlobalRequest = RequestNone;
    return GlobalResponse == ResponseCompleted;
}

// Any code but 1 removes a single entry, so a window opened twice and closed once still counts. An
// unknown name is ignored.
void MYACCESSECURITY(int code, const std::string& procedure)
{
    if (code == 1)
        securedWindows.insert(procedure);
    else
        securedWindows.extract(procedure);
}

void SETCOUNTWINDOW(int open)
{
    // Stops at 0, so a surplus close does not cancel out the next open.
    countedWindows = std::max(0, countedWindows + (open == 1 ? 1 : -1));
}

int reportedWindows()
{
    return countedWindows + static_cast<int>(securedWindows.size());
}

} // namespace stkbas
