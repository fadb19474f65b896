// The generated version header holds the version CMake's project() sets.

#include "lexivane/version.h"

#include <gtest/gtest.h>

#include <string>

namespace lexivane {
namespace {

TEST(ProgramVersionTest, IsTheProjectVersion)
{
    EXPECT_STREQ(ProgramVersion, LEXIVANE_PROJECT_VERSION);
    EXPECT_EQ(std::to_string(ProgramVersionMajor) + "." + std::to_string(ProgramVersionMinor) + "."
                  + std::to_string(ProgramVersionPatch),
              ProgramVersion);
}

} // namespace
} // namespace lexivane
