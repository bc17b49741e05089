#pragma once

#include "host/private_server.h"

class QApplication;

namespace stkbas {

/// What a test or benchmark program needs around it: an application on the offscreen platform, a temporary folder
/// and a database server. Neither folder nor server outlives the process, however that ends. main() holds the one.
class TestProgram {
public:
    TestProgram(int& argc, char** argv);
    TestProgram(const TestProgram&) = delete;
    ~TestProgram();

    /// A new, empty folder. Every private server in or below it is stopped at the end.
    static std::filesystem::path newFolder();
    /// Started when first asked for, with the template databases "empty" and "demo".
    static host::PrivateServer& server();
    /// Whether ADMIN, as whom the tests sign on, holds every right of every window without being a supervisor
    /// (STKBAS_TEST_RIGHTS_HOLDER). That pass of the window tests finds what the server refuses a holder of rights.
    static bool signsOnAsRightsHolder();

private:
    std::filesystem::path folder_;
    host::Descriptor alive_;
    std::unique_ptr<QApplication> application_;
    std::optional<host::PrivateServer> server_;
    int folderCount_ = 0;
};

} // namespace stkbas
