#pragma once

#include "platform/values/picture.h"
#include "records/sales_targets.h"
#include "stkbas/salestargets.h"
#include "support/driver.h"

namespace stkbas {

/// The demo company's targets of 2026.
class SalesTargetTest : public WindowTest {
protected:
    static constexpr int Confirmed = 1; ///< NIAGA, February
    static constexpr int Allocated = 2; ///< NIAGA, March
    static constexpr int Shared = 3;    ///< NIAGA, April: R01 to R03 have 85 percent
    static constexpr int Bare = 4;      ///< KARYA, April: no items

    Screen items(int sys)
    {
        return open([sys] { TINSALESTARGETITEM(sys); });
    }
    Screen shares(int sys)
    {
        return open([sys] { TINSALESTARGETSALESREP(sys); });
    }

    void run(const std::string& script) { otherUser().runScript(script); }

    /// Has every such statement on a table fail with the message "Disk full".
    void breaks(const std::string& statement, const std::string& table)
    {
        run(fmt::format("create or replace function Fail() returns trigger language plpgsql as "
                        "$$ begin raise exception 'Disk full'; end $$;"
                        "create trigger fail before {} on {} execute function Fail()",
                        statement, table));
    }

    /// Has every sum of decimals fail.
    void breakSums()
    {
        run("create function Fail(numeric, numeric) returns numeric language plpgsql as "
            "$$ begin raise exception 'Disk full'; end $$;"
            "create aggregate sum(numeric) (sfunc = Fail, stype = numeric);"
            "alter aggregate pg_catalog.sum(numeric) rename to former_sum");
    }

    static int count(const char* table, int sys)
    {
        return db::scalar<int>("select count(*) from {} where Sys = {}", Sql::trusted(table), sys);
    }
};

} // namespace stkbas
