// The built tool copied into an install prefix: which character map it reads when the
// command line names none.

#include "testing/tool_test_fixture.h"

#include <cstdio>

namespace lexivane::testing {
namespace {

namespace fs = std::filesystem;

struct Installed {
    const char* name;
    const char* installedMap; // PREFIX/share/lexivane/char.txt; nullptr: none
    const char* workingMap;   // char.txt in the working directory; nullptr: none
    const char* option;       // before the operands; "" for none
    const char* shown;        // the text of file byte 0x80, UTF-8
};

class InstalledCharMap : public ::testing::TestWithParam<Installed> {};

// Runs PROGRAM show [OPTION] a.gxt A in `workingDir`; its standard output.
std::string Show(const fs::path& program, const fs::path& workingDir, const std::string& option)
{
    const std::string command =
        "cd '" + workingDir.string() + "' && '" + program.string() + "' show " + option + " a.gxt A";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "(not started)";
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        out += buffer;
    ::pclose(pipe);
    return out;
}

TEST_P(InstalledCharMap, ReadsTheFirstMapFound)
{
    const Installed& c = GetParam();
    TempDir root;
    const fs::path prefix = root / "usr";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "lexivane");
    fs::create_directories(root / "texts");
    const fs::path program = prefix / "bin" / "lexivane-gxt";
    fs::copy_file(LEXIVANE_GXT_PATH, program);
    if (c.installedMap != nullptr)
        WriteBytes(prefix / "share" / "lexivane" / "char.txt", c.installedMap);
    if (c.workingMap != nullptr)
        WriteBytes(root / "texts" / "char.txt", c.workingMap);
    WriteBytes(root / "texts" / "a.gxt", GxtBytes({{"A", "x\x80"}}));

    EXPECT_EQ(Show(program, root / "texts", c.option), std::string("x") + c.shown + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Maps, InstalledCharMap,
    ::testing::Values(
        // Windows-1252 0x80 is the euro sign; the maps pair it with é (233) or ö (246).
        Installed{"InstalledWhenTheWorkingDirectoryHasNone", "233 128\r\n", nullptr, "", "\u00E9"},
        Installed{"WorkingDirectoryFirst", "233 128\r\n", "246 128\r\n", "", "\u00F6"},
        Installed{"WorkingDirectoryWithoutInstalled", nullptr, "246 128\r\n", "", "\u00F6"},
        Installed{"NoneFound", nullptr, nullptr, "", "\u20AC"},
        Installed{"RawReadsNone", "233 128\r\n", "246 128\r\n", "--raw", "\u20AC"}),
    [](const ::testing::TestParamInfo<Installed>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lexivane::testing
