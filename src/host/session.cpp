/*
 * Signs a login on and works out where it starts to work. signOn first tests the target on a
 * connection of its own, so a login refused there leaves the current database and GLO as they
 * were. Then it switches the database, resets GLO and fills it in a fixed order: the login, the
 * currencies, the settings, the workplace. The lists of entities and sites filter by the login and
 * the ranges in GLO, so they are right only after those steps.
 */
#include "host/session.h"

#include "host/installation.h"
#include "platform/db/database.h"
#include "platform/tables/globals.h"
#include "platform/tables/settings.h"
#include "platform/values/text.h"

#include <algorithm>

namespace stkbas::host {
namespace {

constexpr const char* Module = "Host";
constexpr const char* Section = "Workplace";

/// A setting that is missing or empty leaves the value as it starts: a range wide open, a switch off.
void loadSettings()
{
    const std::pair<const char*, Field&> settings[] = {
        {"Glo:SiteID1", GLO->SiteID1},
        {"Glo:SiteID2", GLO->SiteID2},
        {"Glo:Entity1", GLO->Entity1},
        {"Glo:Entity2", GLO->Entity2},
        {"Glo:Range1", GLO->Range1},
        {"Glo:Range2", GLO->Range2},
        {"Glo:FromCustGroup", GLO->FromCustGroup},
        {"Glo:ToCustGroup", GLO->ToCustGroup},
        {Glo_PicturePrice.key, GLO->PicturePrice},
        {"Glo:CalculateNetStock", GLO->CalculateNetStock},
        {IN_LocationID_Is_ProjectID.key, GLO->LocationID_Is_ProjectID},
        {"Glo:UseCC4Project", GLO->UseCC4Project},
        {"Glo:UseFormSet", GLO->UseFormSet},
        {"Glo:ChooseCustomerFirst", GLO->ChooseCustomerFirst},
    };
    // Reads through the database that signOn has just switched to, into a GLO that has just been
    // constructed.
    for (const auto& [key, field] : settings) {
        if (const Value setting = GETCONFIG(key, ""); !setting.empty())
            field.set(setting);
    }
}

void requireLogin(db::Connection& connection)
{
    const db::Rows role = connection.run(sql("select session_user, has_schema_privilege('dba', 'usage')"));
    const bool seesSchema = role.value(0, 1).as<bool>();
    // The lookup in Logins runs only for a role that may use the schema, so that another role gets
    // this message and not an error about the query. The select names no columns because just the
    // number of rows counts.
    if (!seesSchema || connection.run(sql("select from Logins where LoginID = CurrentLogin()")).size() == 0)
        throw std::runtime_error{fmt::format("{} is a role of the database server, but not a login of this system.",
                                             upper(role.text(0, 0)))};
}

std::vector<Choice> choicesOf(const db::Rows& rows)
{
    // The queries must return the ID as the first column and the description as the second.
    std::vector<Choice> choices;
    choices.reserve(static_cast<std::size_t>(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        choices.push_back({rows.value(row, 0), rows.value(row, 1).text()});
    return choices;
}

/// The one that the login last chose, if that is still on offer, or else the first.
Value usual(const std::vector<Choice>& choices, const char* entry)
{
    // With A and B on offer and B stored, the result is B. If B is no longer on offer it is A, the
    // first in the order of the query, and with no choices at all it is an empty value.
    Value last = GETPRESERVED(Module, entry, "", Section);
    if (std::ranges::find(choices, last, &Choice::id) != choices.end())
        return last;
    return choices.empty() ? Value{} : choices.front().id;
}

void chooseWorkplace()
{
    GLO->CurrentEntityID.set(usual(entityChoices(), "Entity"));
    GLO->CurrentSiteID.set(usual(siteChoices(), "Site"));
    // The lowest period whose IN_Status is 0, or else the highest of all. If periods 1 to 4 exist
    // and only 3 and 4 have status 0, this gives 3; if none has it, 4.
    GLO->CurrentPeriod =
        db::scalar<int>("select coalesce(min(PeriodID) filter (where IN_Status = 0), max(PeriodID)) from QWPeriod");
}

} // namespace

void signOn(const db::Target& target)
{
    db::Connection trial = connectTo(target);
    requireSchema(trial);
    requireLogin(trial);

    db::use(target);
    // Rebuilds the object in its own storage, so that no value of an earlier login survives and
    // the address stays the same.
    std::destroy_at(GLO.get());
    std::construct_at(GLO.get());
    // The server names the login, rather than the text in the target.
    GLO->CurrentLogin = db::scalar<std::string>("select CurrentLogin()");
    std::tie(GLO->CCY1, GLO->CCY2) = db::row<std::string, std::string>("select Currency1, Currency2 from QWSetup");
    loadSettings();
    chooseWorkplace();
}

std::vector<Choice> entityChoices()
{
    return choicesOf(db::execute("select EntityID, Description from QWEntity join LoginEntities using (EntityID) "
                                 "where LoginID = {} and EntityID between {} and {} order by EntityID",
                                 GLO->CurrentLogin, GLO->Entity1, GLO->Entity2));
}

std::vector<Choice> siteChoices()
{
    return choicesOf(db::execute("select SiteID, Description from QWSite join LoginSites using (SiteID) "
                                 "where LoginID = {} and SiteID between {} and {} order by SiteID",
                                 GLO->CurrentLogin, GLO->SiteID1, GLO->SiteID2));
}

std::vector<Choice> periodChoices()
{
    return choicesOf(db::execute("select PeriodID, Description from QWPeriod order by PeriodID"));
}

void rememberWorkplace()
{
    // Entry names, module and section must match those that usual() reads. The period is not
    // stored, as chooseWorkplace works it out at sign-on.
    SETPRESERVED(Module, "Entity", GLO->CurrentEntityID, Section);
    SETPRESERVED(Module, "Site", GLO->CurrentSiteID, Section);
}

} // namespace stkbas::host
