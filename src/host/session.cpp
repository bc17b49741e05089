#include "host/session.h"

#include "platform/db/database.h"
#include "platform/tables/globals.h"
#include "platform/tables/settings.h"

namespace stkbas::host {
namespace {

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
    for (const auto& [key, field] : settings) {
        if (const Value setting = GETCONFIG(key, ""); !setting.empty())
            field.set(setting);
    }
}

} // namespace

void signOn(const db::Target& target)
{
    db::use(target);
    std::destroy_at(GLO.get());
    std::construct_at(GLO.get());
    GLO->CurrentLogin = db::scalar<std::string>("select CurrentLogin()");
    loadSettings();
    std::tie(GLO->CCY1, GLO->CCY2) = db::row<std::string, std::string>("select Currency1, Currency2 from QWSetup");
    GLO->CurrentEntityID =
        db::scalar<std::string>("select min(EntityID) from LoginEntities where LoginID = {}", GLO->CurrentLogin);
    GLO->CurrentSiteID =
        db::scalar<std::string>("select min(SiteID) from LoginSites where LoginID = {}", GLO->CurrentLogin);
    GLO->CurrentPeriod =
        db::scalar<int>("select coalesce(min(PeriodID) filter (where IN_Status = 0), max(PeriodID)) from QWPeriod");
}

} // namespace stkbas::host
