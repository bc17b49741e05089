#include "support/database_test.h"
namespace stkbas {
TEST_F(DatabaseTest, Restart)
{
    EXPECT_EQ(GLO->CurrentLogin.get(), "ADMIN");
    stopServer();
    EXPECT_THROW(db::execute("select"), db::Error);
    startServer();
    signOn("CLERK");
    otherUser().runScript("select from Logins");
}
TEST_F(DatabaseTest, A) {}
TEST_F(DatabaseTest, B) {}
} // namespace stkbas
