#include "platform/tables/globals.h"

#include <set>

namespace stkbas {
namespace {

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
    SiteID2 = HighestText;
    Entity2 = HighestText;
    Range2 = INT32_MAX;
    ToCustGroup = INT32_MAX;
    PicturePrice = 2;
}

bool call(Request request, const std::function<void()>& procedure)
{
    GlobalRequest = request;
    GlobalResponse = ResponseNone;
    procedure();
    GlobalRequest = RequestNone;
    return GlobalResponse == ResponseCompleted;
}

void MYACCESSECURITY(int code, const std::string& procedure)
{
    if (code == 1)
        securedWindows.insert(procedure);
    else
        securedWindows.extract(procedure);
}

void SETCOUNTWINDOW(int open)
{
    countedWindows = std::max(0, countedWindows + (open == 1 ? 1 : -1));
}

int reportedWindows()
{
    return countedWindows + static_cast<int>(securedWindows.size());
}

} // namespace stkbas
