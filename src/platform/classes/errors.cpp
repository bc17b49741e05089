#include "platform/classes/errors.h"

#include "platform/runtime/message.h"
#include "platform/tables/record.h"

#include <utility>

#include <QtDebug>

namespace stkbas {

ERRORCLASS* ErrorsInUse = nullptr;

void ERRORCLASS::report(const Failure& failure)
{
    if (!failure.isRefusal || !failure.detail.empty())
        qWarning("%s: %s%s%s", GetProcedureName().c_str(), failure.text.c_str(), failure.detail.empty() ? "" : " / ",
                 failure.detail.c_str());
    message(failure.text, failure.caption, failure.icon);
}

namespace {

/// Row security's refusal in the user's words; a routine that refuses a caller has its own.
std::string withoutTheRight(const std::string& serverText)
{
    return serverText.starts_with("new row violates row-level security")
               ? "You do not have the right to do this.|A supervisor can grant it."
               : serverText;
}

} // namespace

bool attempt(const std::function<void()>& work, const std::string& caption, const RefusalStyle& style)
{
    // Shown only after the handler is left: a thread cannot suspend inside one.
    Failure failure;
    try {
        work();
        return true;
    } catch (const WriteRefused& refusal) {
        failure = {.caption = "Warning", .text = refusal.what(), .isRefusal = true, .detail = refusal.detail};
    } catch (const db::Error& error) {
        if (error.isRefusal())
            failure = {.caption = style.caption, .text = error.what(), .isRefusal = true, .icon = style.icon};
        else if (error.isLost())
            failure = {
                .caption = "Connection Lost", .text = error.what(), .state = error.state, .detail = error.detail};
        // A missing privilege is a fault of the installation; a missing right is the user's to know.
        else if (error.lacksRight())
            failure = {"Access Restricted", withoutTheRight(error.what()), true, error.state};
        else if (error.isCollision() || error.isHeldUp())
            failure = {"Warning", error.what(), true, error.state};
        else
            failure = {caption, error.what(), false, error.state};
        failure.state = error.state;
    } catch (const std::exception& error) {
        failure = {"Error", error.what()};
    }
    ErrorsInUse->report(failure);
    return false;
}

namespace {

bool startingInPlace = false;

} // namespace

int start(std::function<void()> procedure)
{
    if (startingInPlace) {
        procedure();
        return 0;
    }
    return Thread::start([procedure = std::move(procedure)] { std::ignore = attempt(procedure); });
}

StartsInPlace::StartsInPlace() : before_{std::exchange(startingInPlace, true)} {}

StartsInPlace::~StartsInPlace()
{
    startingInPlace = before_;
}

} // namespace stkbas
