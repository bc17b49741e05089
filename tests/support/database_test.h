#pragma once

#include "platform/runtime/thread.h"
#include "platform/tables/globals.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace stkbas {

/// Gives each test a TestDatabase of its own.
class DatabaseTest : public testing::Test, public TestDatabase {
protected:
    explicit DatabaseTest(Contents contents = Demo) : TestDatabase{contents} {}

    /// Windows end while the members of a derived fixture, which they may refer to, are still there.
    void TearDown() override { Thread::endAll(); }
};

} // namespace stkbas
