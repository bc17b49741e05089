/*
 * Gives each test its own database by copying a template on the server that the whole test program
 * shares. The constructor copies, connects and signs on; the destructor ends the threads and drops
 * the copy. Settings and rights are written through the second connection, not through the session
 * under test.
 */
#include "support/test_database.h"

#include "host/session.h"
#include "platform/classes/translator.h"
#include "platform/runtime/thread.h"
#include "platform/tables/settings.h"
#include "platform/values/text.h"
#include "support/test_program.h"

namespace stkbas {
namespace {

void runAsOwner(const std::string& statement)
{
    db::Connection{TestProgram::server().target()}.runScript(statement);
}

std::string newDatabase(TestDatabase::Contents contents)
{
    static int count = 0;
    std::string name = fmt::format("test{}", ++count);
    runAsOwner(fmt::format("create database {} template {} strategy file_copy", name,
                           contents == TestDatabase::Demo ? "demo" : "empty"));
    return name;
}

} // namespace

// name_ must be declared before otherUser_, because target() reads it to open that connection.
TestDatabase::TestDatabase(Contents contents) : name_{newDatabase(contents)}, otherUser_{target()}
{
    setenv("XDG_CONFIG_HOME", TestProgram::newFolder().c_str(), 1);
    ModuleTranslator = {};
    signOn("ADMIN");
}

TestDatabase::~TestDatabase()
{
    // The threads end first, while their database still exists. The server is started because a
    // test may have left it stopped, and the drop needs "force" because otherUser_ is closed only
    // after this body.
    Thread::endAll();
    startServer();
    runAsOwner(fmt::format("drop database {} with (force)", name_));
}

void TestDatabase::signOn(std::string_view login)
{
    host::signOn({target().uri, lower(login)});
}

db::Target TestDatabase::target() const
{
    return TestProgram::server().target(name_);
}

void TestDatabase::configure(std::string_view key, const Value& value)
{
    // As the owner: whoever is signed on may be a clerk, who may not change the company's settings.
    otherUser_.run(sql("insert into QWConfig (Config, Scope, ScopeID, Setting) values ({}, 'G', 'G', {}) "
                       "on conflict (Config, Scope, ScopeID) do update set Setting = excluded.Setting",
                       key, value.text()));
}

bool TestDatabase::adminIsSupervisor()
{
    return !TestProgram::signsOnAsRightsHolder();
}

// Replaces the mask and adds nothing to it: granting 1 and then 2 leaves 2.
void TestDatabase::grant(std::string_view login, std::string_view key, std::uint32_t mask)
{
    otherUser_.run(sql("insert into AccessRights values ({}, {}, {}) "
                       "on conflict (LoginID, RightsKey) do update set Mask = excluded.Mask",
                       login, key, mask));
}

void TestDatabase::stopServer()
{
    TestProgram::server().crash();
}

void TestDatabase::startServer()
{
    TestProgram::server().start();
}

} // namespace stkbas
