#pragma once

#include "host/installation.h"
#include "platform/db/schema.h"
#include "platform/values/text.h"
#include "support/shared_server.h"

#include <gmock/gmock.h>

namespace stkbas {

/// The demo company on a shared server, installed and loaded by its owner.
class Firm : public testing::Test, public SharedServer {
protected:
    Firm()
    {
        host::install(owner());
        db::loadDemoCompany(dewi);
    }

    /// A login that is no supervisor, in the entity NIAGA and the site JKT.
    db::Target addLogin(const std::string& login)
    {
        const std::string password = "secret of " + login;
        dewi.run(sql("call dba.AddLogin({}, '', 1, {})", login, password));
        dewi.run(sql("insert into dba.LoginEntities (LoginID, EntityID) values ({}, 'NIAGA')", login));
        dewi.run(sql("insert into dba.LoginSites (LoginID, SiteID) values ({}, 'JKT')", login));
        return {uri(), lower(login), password};
    }

    /// The first column of a query, as the owner reads it.
    std::vector<std::string> texts(const Sql& query)
    {
        const db::Rows rows = dewi.run(query);
        std::vector<std::string> all;
        all.reserve(static_cast<std::size_t>(rows.size()));
        for (int row = 0; row < rows.size(); ++row)
            all.emplace_back(rows.text(row, 0));
        return all;
    }

    db::Connection dewi{owner()};
};

} // namespace stkbas
