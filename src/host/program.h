#pragma once

namespace stkbas::host {

/// Does what the command line asks. The exit status is 1 after a failure and 2 for bad options; either way one
/// message on the standard error says why.
int runProgram(int argc, char** argv);

} // namespace stkbas::host
