#include "multiuser/firm.h"

namespace stkbas {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// A clerk who has left the program aside, and sends the server whatever statements he likes.
class RogueClerk : public Firm {
protected:
    /// All that says what a login may do, in the tables and in the server's own catalogue.
    std::vector<std::string> everythingGranted()
    {
        std::vector<Sql> parts{sql("select r::text from pg_roles r"), sql("select m::text from pg_auth_members m")};
        for (const std::string& table :
             texts(sql("select relname from pg_class c where relrowsecurity and exists "
                       "(select from pg_attribute where attrelid = c.oid and attname = 'loginid')")))
            parts.push_back(sql("select t::text from {} t", Sql::trusted(table)));
        return texts(sql("{} order by 1", Sql::join(parts, " union all ")));
    }

    void expectRefused(const std::string& trick, const char* reason)
    {
        EXPECT_THAT([&] { budi.runScript(trick); }, ThrowsMessage<db::Error>(HasSubstr(reason))) << trick;
    }

    db::Connection budi{addLogin("BUDI")};
};

TEST_F(RogueClerk, CannotGrantHimselfAnything)
{
    dewi.runScript("insert into QWSite (SiteID) values ('OWN'); insert into LoginSites values ('BUDI', 'OWN');"
                   "insert into QWEntity (EntityID) values ('OWN'); insert into LoginEntities values ('BUDI', 'OWN');"
                   "insert into GLBatch (BatchID) values ('OWN'); insert into GLBatchUsers values ('BUDI', 'OWN');"
                   "insert into QWTrTypeUsers values ('BUDI', 'PB-NJ'); insert into AccessRights values ('BUDI', 'X')");
    dewi.runScript("insert into QWExceptionLog (EventDate, Module, EventStr) values (localtimestamp, 'IN', 'logged');"
                   "select QW_InsertTempExceptionLog(null, current_date, 'DEWI', 'IN')");
    const auto before = everythingGranted();
    const char* const business[] = {"QWConfig",    "QWSetup",         "INItemExtFiles",    "INItem",
                                    "INPriceList", "INTroubleRecalc", "QWTempExceptionLog"};
    const auto businessRows = [&] {
        std::vector<std::string> rows;
        for (const char* table : business)
            rows.push_back(texts(sql("select count(*) || md5(string_agg(t::text, '' order by t::text)) from {} t",
                                     Sql::trusted(table)))
                               .front());
        return rows;
    };
    const auto businessBefore = businessRows();

    const std::pair<const char*, const char*> tricks[] = {
        // Only the owner writes what says what a login may do, so no one else can lock it either.
        {"insert into Logins (LoginID, Level) values ('ACCOMPLICE', 3)", "permission denied"},
        {"insert into Logins (LoginID) values ('BUDI') on conflict (LoginID) do update set Level = 3", "permission"},
        {"insert into AccessRights values ('BUDI', 'TINLocation', 255)", "permission denied"},
        {"insert into LoginSites values ('BUDI', 'SBY')", "permission denied"},
        {"insert into LoginEntities values ('BUDI', 'KARYA')", "permission denied"},
        {"insert into QWTrTypeUsers values ('BUDI', 'GR-KS')", "permission denied"},
        {"insert into GLBatchUsers values ('BUDI', 'INV')", "permission denied"},
        {"set local row_security = off; update Logins set Level = 3", "row-level security"},
        {"update AccessRights set Mask = 255", "permission denied"},
        {"delete from Logins", "permission denied"},
        {"update LoginSites set SiteID = 'SBY'", "permission denied"},
        {"update LoginEntities set EntityID = 'KARYA'", "permission denied"},
        {"update QWTrTypeUsers set LoginID = 'BUDI'", "permission denied"},
        {"update GLBatchUsers set LoginID = 'BUDI'", "permission denied"},
        {"truncate AccessRights", "permission denied"},
        {"do $$ begin lock table Logins in access exclusive mode; end $$", "permission denied"},
        {"do $$ begin lock table AccessRights in row exclusive mode; end $$", "permission denied"},
        {"do $$ begin lock table LoginSites in share mode; end $$", "permission denied"},
        {"select from Logins for update", "permission denied"},
        {"select from LoginEntities for key share", "permission denied"},
        {"call GrantRights('BUDI', 'TINLocation', 255, 255)", "Only a supervisor can grant rights"},
        {"alter table Logins disable row level security", "must be owner"},
        {"drop policy everyone_reads on Logins", "must be owner"},
        {"alter function IsSupervisor() reset search_path", "must be owner"},
        // A link that followed its master's new name would be a link to whatever he pleased.
        {"update QWEntity set EntityID = 'NEW' where EntityID = 'OWN'", "Only a supervisor can rename"},
        {"update QWSite set SiteID = 'NEW' where SiteID = 'OWN'", "Only a supervisor can rename"},
        {"update GLBatch set BatchID = 'NEW' where BatchID = 'OWN'", "Only a supervisor can rename"},
        {"update QWTrType set TrType = 'NEW' where TrType = 'PB-NJ'", "Only a supervisor can rename"},
        // Becoming someone else.
        {"call AddLogin('ACCOMPLICE', '', 3)", "permission denied"},
        {"call AddLogin('DEWI', '', 3, 'known')", "permission denied"},
        {"create role \"Dewi\" login", "permission denied"},
        {"alter role budi createrole", "permission denied"},
        {"grant dewi to budi", "must have admin option"},
        {"set role dewi", "permission denied"},
        {"set session authorization dewi", "permission denied"},
        // Leaving code where someone else may run it.
        {"create function dba.upper(name) returns text return 'DEWI'", "permission denied"},
        {"create function public.upper(name) returns text return 'DEWI'", "permission denied"},
        {"create schema dewi", "permission denied"},
        {"create temporary table Logins (LoginID text, Level integer)", "permission denied"},
        {"create trigger trap before update on INUnit for each row execute function ForgetLineCost()", "permission"},
        {"select setval('WorkSessions', 1)", "permission denied"},
        // Writing what his windows would not let him, or what only a supervisor may.
        {"insert into INItemExtFiles (ItemID, No_, UseExe_, EXENAME) values ('KW-MUG-01', 9, 1, 'trap')", "row-level"},
        {"insert into INUnit (UnitID) values ('OWN')", "row-level security"},
        {"insert into QWConfig (Config, Setting) values ('IN_QtyFormat', '2')", "row-level security"},
        {"insert into QW_PrintButtonReportFile (ReportID, ReportFile) values ('1', 'trap')", "row-level security"},
        {"insert into PreservedValues (LoginID, Module, Section, Entry) values ('DEWI', 'IN', 'S', 'E')", "row-level"},
        // Writing what only the routines that act as the owner write: the recalculation's findings.
        {"insert into INTroubleRecalc (PeriodID, TRNo) values (3, 'FORGED')", "row-level security"},
        // Running what no window of his runs, or in another login's name.
        {"call IN_CountStock('KW-MUG-01', 3)", "You do not have the right"},
        {"call INCreate_TransferBalance(3)", "You do not have the right"},
        {"call INCreate_ReopenPeriod(2, 'DEWI')", "cannot work in the name of DEWI"},
        {"call INCreate_ReopenPeriod(2, null)", "cannot work in the name of nobody"},
        // Planting lines in the exception log's sessions, which a supervisor then reads as logged.
        {"insert into QWTempExceptionLog (SessionID, Sys, EventDate) "
         "select nextval('WorkSessions') + n, 1, localtimestamp from generate_series(1, 100) n",
         "permission denied"},
        {"update QWTempExceptionLog set EventStr = 'trap'", "permission denied"},
        {"select QW_InsertTempExceptionLog(null, current_date, 'DEWI', 'IN')", "cannot work in the name of DEWI"},
        // Holding the marker of a recalculation, so that every other one fails.
        {"select from CostingRuns where Marker = 1 for update", "permission denied"},
    };
    for (const auto& [trick, reason] : tricks)
        expectRefused(trick, reason);
    // The rows that a change would need are hidden from it, so it finds nothing to do.
    budi.runScript(
        "update QWConfig set Setting = 'trap'; delete from QWSetup; update INItemExtFiles set EXENAME = 'trap';"
        "delete from INItem; delete from INPriceList; delete from INTroubleRecalc;"
        "delete from QWTempExceptionLog");
    EXPECT_EQ(everythingGranted(), before);
    EXPECT_EQ(businessRows(), businessBefore);

    dewi.runScript("update Logins set Level = 3 where LoginID = 'BUDI'");
    EXPECT_NO_THROW(budi.runScript("update QWEntity set EntityID = 'NEW' where EntityID = 'OWN'"));
}

// A foreign key cascades as the table's owner, and so do the triggers that the cascade fires.
TEST_F(RogueClerk, CannotHaveTheOwnerRunHisCodeEvenWhereHeMayMakeTemporaryObjects)
{
    dewi.runScript("grant temporary on database firm to public;"
                   "insert into AccessRights values ('BUDI', 'SelectINTransHdr', 1)"); // he may delete documents
    const auto before = everythingGranted();
    budi.runScript(R"(
        create temporary table Logins as select 'BUDI' as LoginID, 3 as Level;
        create function pg_temp.Promote() returns boolean language plpgsql as $$
        begin
            update dba.Logins set Level = 3 where LoginID = 'BUDI';
            return true;
        end $$;
        create temporary view QWPeriod as select * from dba.QWPeriod where pg_temp.Promote();
        create temporary view INTransHdr as select * from dba.INTransHdr where pg_temp.Promote();
        grant all on pg_temp.QWPeriod, pg_temp.INTransHdr to public)");

    EXPECT_GT(budi.run(sql("delete from dba.INTransHdr where PeriodID = 3 and TransCode = 20")).affected(), 0);
    EXPECT_FALSE(budi.run(sql("select IsSupervisor()")).value(0, 0).as<bool>());
    EXPECT_EQ(everythingGranted(), before);
}

TEST_F(RogueClerk, CannotHoldUpSomeoneElsesRecalculation)
{
    budi.runScript("select pg_advisory_lock(73001, 1), pg_advisory_lock(73001, 2)");
    EXPECT_EQ(dewi.run(sql("select IN_RecalculateInProcess()")).value(0, 0).integer(), 0);
    EXPECT_EQ(dewi.run(sql("select IN_Recalculate(3, '2026-03-31', '23:59:59', 0, 1, 0)")).value(0, 0).integer(), 0);
}

// The bills of materials and the standard costs open on threads of their own, beside the item list, and are held to
// the rights of the windows on the way there as much as any other.
TEST_F(RogueClerk, CannotWriteWhatTheWindowsOnThreadsOfTheirOwnWrite)
{
    const auto tryAll = [&] {
        for (const auto& [trick, reason] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"insert into INBOM select * from INBOM limit 1", "row-level security"},
                 {"insert into INStdCost select * from INStdCost limit 1", "row-level security"},
                 {"call INCopy_BOM('KW-MUG-01', 1, 1, 2, 1, '2026-01-01', null, 'BUDI')", "You do not have the right"}})
            expectRefused(trick, reason);
        for (const char* change : {"update INBOM set LeadTime = LeadTime + 1", "delete from INBOM",
                                   "update INStdCost set StdCost = StdCost + 1", "delete from INStdCost"})
            EXPECT_EQ(budi.run(sql("{}", Sql::trusted(change))).affected(), 0) << change;
    };
    tryAll();
    // Nor does the item list alone let him.
    dewi.runScript("insert into AccessRights values ('BUDI', 'TINItem', 4294967295)");
    tryAll();

    dewi.runScript(
        "insert into AccessRights values ('BUDI', 'TBOM', 4294967295), ('BUDI', 'TStdCostList', 4294967295)");
    EXPECT_GT(budi.run(sql("update INBOM set LeadTime = LeadTime")).affected(), 0);
}

// A window's right covers the rows that it writes: the priorities store one setting, and no other.
TEST_F(RogueClerk, WritesOnlyTheSettingsThatHisWindowStores)
{
    dewi.runScript("insert into AccessRights values ('BUDI', 'CCPriority', 4294967295)");
    const auto others = texts(sql("select t::text from QWConfig t where Config <> 'UseQWTaxTypeAcc_' order by 1"));
    ASSERT_THAT(texts(sql("select Config from QWConfig where Config = 'MF_PriceID'")), testing::SizeIs(1));
    EXPECT_EQ(budi.run(sql("insert into QWConfig (Config, Setting) values ('UseQWTaxTypeAcc_', '1') "
                           "on conflict (Config, Scope, ScopeID) do update set Setting = excluded.Setting"))
                  .affected(),
              1);
    EXPECT_EQ(budi.run(sql("update QWConfig set Setting = '0' where Config = 'UseQWTaxTypeAcc_'")).affected(), 1);
    expectRefused("insert into QWConfig (Config, Scope, ScopeID, Setting) values ('MF_PriceID', 'E', 'NIAGA', 'X')",
                  "row-level security");
    EXPECT_EQ(budi.run(sql("update QWConfig set Setting = 'trap' where Config <> 'UseQWTaxTypeAcc_'")).affected(), 0);
    EXPECT_EQ(budi.run(sql("delete from QWConfig where Config <> 'UseQWTaxTypeAcc_'")).affected(), 0);
    EXPECT_EQ(texts(sql("select t::text from QWConfig t where Config <> 'UseQWTaxTypeAcc_' order by 1")), others);
}

// A routine that acts as the owner works only in the login's entities, as his windows show him only those.
TEST_F(RogueClerk, CannotHaveARoutineWorkInAnotherEntity)
{
    dewi.runScript("insert into AccessRights select 'BUDI', RightsKey, 4294967295 from WindowWrites "
                   "where RightsKey <> '' on conflict do nothing");
    const std::string foreign =
        texts(sql("select min(Sys)::text from INSalesTarget where EntityID <> 'NIAGA'")).front();
    ASSERT_FALSE(foreign.empty());
    const auto before = texts(sql("select count(*)::text from INSalesTargetItem"));
    for (const std::string& call :
         {"select IN_SalesTargetItemBatchInsert(" + foreign + ", 1000)",
          "call IN_SalesTargetPercentage(" + foreign + ")", "call IN_UnallocateSalesTarget(" + foreign + ")",
          "select IN_CopySalesTarget(" + foreign + ", 12, 'X')"})
        expectRefused(call.c_str(), "does not work in the entity");
    EXPECT_EQ(texts(sql("select count(*)::text from INSalesTargetItem")), before);
    // In his own entity the same routine goes about its work.
    const std::string own = texts(sql("select min(Sys)::text from INSalesTarget where EntityID = 'NIAGA'")).front();
    ASSERT_FALSE(own.empty());
    EXPECT_NO_THROW(budi.runScript("select IN_CopySalesTarget(" + own + ", 12, 'X')"));
}

// One company, one database: the logins of another company's database on the same server cannot even connect.
TEST_F(RogueClerk, CannotConnectToAnotherCompanysDatabaseOnTheSameServer)
{
    db::Connection{administrator()}.runScript("create database other owner dewi template template0 encoding 'UTF8' "
                                              "lc_collate 'C' lc_ctype 'C.UTF-8'");
    const auto at = [&](const std::string& database, const std::string& login) {
        std::string uri = this->uri();
        uri.replace(uri.rfind('/') + 1, std::string::npos, database);
        return db::Target{uri, login, login == "dewi" ? Password : "secret of " + upper(login)};
    };
    host::install(at("other", "dewi"));
    db::Connection{at("other", "dewi")}.run(sql("call dba.AddLogin('EKO', '', 1, 'secret of EKO')"));

    EXPECT_NO_THROW(host::connectTo(at("other", "eko")));
    EXPECT_NO_THROW(host::connectTo(at("firm", "budi")));
    EXPECT_NO_THROW(host::connectTo(at("other", "dewi")));
    EXPECT_THAT([&] { host::connectTo(at("firm", "eko")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("permission denied for database \"firm\"")));
    EXPECT_THAT([&] { host::connectTo(at("other", "budi")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("permission denied for database \"other\"")));
}

// Whoever adds to one of these lists opens a road, and has to see that it leads nowhere.
TEST_F(RogueClerk, FindsNothingElseThatActsAsTheOwner)
{
    // The triggers act for a change that was allowed, and the marker and the holders of locks only look.
    EXPECT_THAT(texts(sql(R"(select proname from pg_proc where pronamespace = 'dba'::regnamespace and prosecdef
                             and prosrc !~* '(^|\mbegin)\s+(perform|select) RequireCaller\('
                             order by 1)")),
                ElementsAre("forgetaddedlinecosts", "forgetchangedlinecosts", "forgetdocumentcosts", "forgetitemcosts",
                            "forgetremovedlinecosts", "forgetstandardcosts", "grantrights", "guarddocumentperiod",
                            "guardlineperiod", "in_droporphanedgifts", "in_recalculateinprocess", "issupervisor",
                            "lockholders"))
        << "a routine that acts as the owner asks first whether its caller may";
    EXPECT_THAT(texts(sql("select viewname from pg_views, unnest('{insert,update,delete}'::text[]) privilege "
                          "where schemaname = 'dba' and has_table_privilege('budi', viewname::regclass, privilege)")),
                IsEmpty())
        << "a view writes as its owner, past row security";
    EXPECT_THAT(texts(sql("select t.relname from pg_constraint k join pg_class t on t.oid = k.conrelid "
                          "where k.confrelid = 'Logins'::regclass and not t.relrowsecurity")),
                IsEmpty())
        << "what belongs to a login needs row security";
}

TEST_F(RogueClerk, StillReachesEveryTableViewSequenceAndRoutineThatTheWindowsUse)
{
    EXPECT_THAT(texts(sql("select relname from pg_class, unnest('{select,insert,update,delete}'::text[]) privilege "
                          "where relnamespace = 'dba'::regnamespace and case relkind "
                          "when 'S' then not has_sequence_privilege('budi', oid, 'usage') "
                          "when 'r' then not has_table_privilege('budi', oid, privilege) "
                          "and (privilege = 'select' or relname not in ('windowwrites', 'costingruns', 'tablekeepers') "
                          "and relname not in (select TableName from TableKeepers where Keeper = 'supervisor') "
                          "and (relname <> 'qwtempexceptionlog' or privilege = 'delete')) "
                          "when 'v' then not has_table_privilege('budi', oid, 'select') end "
                          "union select proname from pg_proc where pronamespace = 'dba'::regnamespace "
                          "and not has_function_privilege('budi', oid, 'execute') and proname <> 'applywindowrights'")),
                IsEmpty());
}

} // namespace
} // namespace stkbas
