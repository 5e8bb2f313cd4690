// The Windows core tests; the same program started with --save-until-killed is the saving
// child that the kill test terminates.
#include "tests/app/saving_child.h"

#include <gmock/gmock.h>

#include <string_view>

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--save-until-killed")
        save_until_killed(argv[2], argv[3]);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
