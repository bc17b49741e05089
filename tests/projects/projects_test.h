#pragma once

#include "platform/tables/settings.h"
#include "records/ledger.h"
#include "records/projects.h"
#include "records/stores.h"
#include "stkbas/projects.h"
#include "support/driver.h"

namespace stkbas {

/// In the demo company P26-001 is financed and in use, P25-014 is closed, and nothing names P26-003.
struct ProjectsTest : WindowTest {
    /// Gives each new project a location in a warehouse of the current site, and a cost centre in dimension 3.
    void tieLocations()
    {
        configure("IN_LocationID_Is_ProjectID", 1);
        configure("KTV_UserLimited", 1);
        GLO->UseCC4Project = 1;
        GLO->CurrentSiteID = "JKT";
        GLO->CurrentEntityID = "NIAGA";
        SETPRESERVED("IN", "IN_PrjWarehouseID", "NJ-DC", "Preserved");
        SETPRESERVED("IN", "IN_PrjCCNo", 3, "Preserved");
    }

    Listing listOn(const std::string& project) { return open(TQWPROJECTS).list().select(project); }
    Screen change(const std::string& project) { return listOn(project).change(); }

    /// The form of a new project that lacks nothing.
    Screen newProject(const std::string& id)
    {
        auto form = open(TQWPROJECTS).insert();
        form.type("Project ID:", id).type("Description:", "Villa Ombak Biru, ten bungalows and a restaurant");
        form.choose("Project Group:", "Hotels and Cafes");
        if (form.enabled("Cost Center Group:"))
            form.choose("Cost Center Group:", "Department").choose("Cost Center Description:", "Sales");
        if (form.visible("Customer ID:"))
            form.type("Customer ID:", "C007");
        form.type("Project Start Date:", "01-03-2026").type("Project End Date:", "31-03-2026");
        return form.type("Region", "BALI").type("Building Type", "HOTEL");
    }

    /// Has such statements fail from now on: "insert on QWProjects".
    void breakStatements(const std::string& which)
    {
        otherUser().runScript("create or replace function Broken() returns trigger language plpgsql as "
                              "$$ begin raise exception 'broken'; end $$;"
                              "create trigger broken before " +
                              which + " execute function Broken()");
    }
    void mendStatements() { otherUser().runScript("drop function Broken cascade"); }

    /// Everything that saving or deleting a project may touch.
    static std::string everythingStored()
    {
        return db::scalar<std::string>(
            "select string_agg(line, ';' order by line) from (select t::text from QWProjects t "
            "union all select t::text from INLocation t union all select t::text from GLCostCenter t "
            "union all select t::text from INItemBalance t union all select t::text from QWExceptionLog t) r (line)");
    }
};

} // namespace stkbas
