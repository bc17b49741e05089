/*
 * Prepares a registered report in the shared REPORTENGINE and previews it. The file is found and
 * opened first, and then the parameters listed for the report are set from expressions, fixed
 * texts or values of the session. The preview follows only if all of this succeeded.
 */
#include "frame/print.h"

#include "platform/classes/errors.h"
#include "platform/db/database.h"
#include "platform/reports/engine.h"
#include "platform/tables/globals.h"
#include "platform/values/text.h"

namespace stkbas {
namespace {

/// Nothing for an unknown keyword, or for the dates of a period that does not exist.
std::optional<Value> systemValue(const std::string& keyword)
{
    if (keyword == "CurrentSite")
        return GLO->CurrentSiteID.value();
    if (keyword == "CurrentLogin")
        return GLO->CurrentLogin.value();
    if (keyword == "CurrentPeriod")
        return GLO->CurrentPeriod.value().text();
    if (keyword == "CurrentEntity")
        return GLO->CurrentEntityID.value();
    if (keyword == "Today")
        return Date::today();
    if (keyword == "StartDate" || keyword == "EndDate") {
        // Not through the period's buffer, which may hold the row that the caller's list stands on.
        const auto [first, last] =
            db::row<Date, Date>("select StartDate, EndDate from QWPeriod where PeriodID = {}", GLO->CurrentPeriod);
        if (!first.empty())
            return keyword == "StartDate" ? first : last;
    }
    return std::nullopt;
}

/// A date is a day number, unless it is a date already or reads as one.
Value asDataType(const Value& value, const std::string& dataType)
{
    // Every type but Date is passed on as text, numbers included.
    if (dataType != "Date")
        return value.text();
    return value.date().empty() ? Date::fromDayNumber(static_cast<int>(value.integer())) : value.date();
}

void setRegisteredParameters(const std::string& number, const BoundNames& names)
{
    for (const auto& [name, dataType, kind, value] : db::rows<std::string, std::string, std::string, std::string>(
             "select ParamName, DataType, Kind, Value from QW_PrintButtonParameter where ReportID = {} "
             "order by ParamName",
             clipped(number))) {
        // E is an expression evaluated with the window's names, U is used as stored, and S is a
        // keyword for systemValue(). Another kind, or a keyword without a value, sets nothing, and
        // the loop goes on.
        if (kind == "E")
            REPORTENGINE->setParameter(name, asDataType(evaluate(value, names), dataType));
        else if (kind == "U")
            REPORTENGINE->setParameter(name, asDataType(value, dataType));
        else if (const auto current = kind == "S" ? systemValue(value) : std::nullopt)
            REPORTENGINE->setParameter(name, *current);
    }
}

} // namespace

bool openRegisteredReport(const std::string& number, const BoundNames& names, const std::string& otherFile)
{
    std::string file;
    const auto findFile = [&] {
        file = otherFile.empty() ? db::scalar<std::string>("select QW_CallReportID({})", number) : otherFile;
        // Thrown inside attempt(), so a missing registration ends the same way as a failed query.
        if (file.empty())
            throw std::runtime_error{fmt::format("No report file is registered under the number {}.", number)};
    };
    // The order matters: each step runs only if the one before succeeded, and parameters are set
    // in a report that is already open.
    if (attempt(findFile) && REPORTENGINE->open(file) && attempt([&] { setRegisteredParameters(number, names); }))
        return true;
    // The parameters may fail after the report was opened, so the shared engine is not left with a
    // half-prepared report.
    REPORTENGINE->reset();
    return false;
}

void PrintButtonReport(const std::string& number, const std::string& title, const BoundNames& names, int outputMode)
{
    if (openRegisteredReport(number, names))
        QW_PREVIEWPRINT(REPORTENGINE, title, outputMode);
}

} // namespace stkbas
