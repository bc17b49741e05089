#include "support/test_program.h"

#include <gmock/gmock.h>

// The linker takes this only for a program that has no main() of its own.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const stkbas::TestProgram program{argc, argv};
    return RUN_ALL_TESTS();
}
