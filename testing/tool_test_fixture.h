#pragma once

// Tests only: a temporary working directory for runs of the built tool, and files in it.

#include "testing/test_gxt_bytes.h"
#include "testing/test_temp_dir.h"
#include "testing/tool_run_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace lexivane::testing {

class ToolTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, std::string_view bytes)
    {
        WriteBytes(dir_ / name, bytes);
        return dir_ / name;
    }
    std::string Read(const std::string& name) { return ReadBytes(dir_ / name); }
    bool Exists(const std::string& name) { return std::filesystem::exists(dir_ / name); }
    std::size_t FileCount()
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_.path()),
                                                      std::filesystem::directory_iterator()));
    }

    // NO_COLOR is removed so that no run depends on the caller's environment.
    ToolRun Run(const std::vector<std::string>& args,
                std::map<std::string, std::optional<std::string>> environment = {})
    {
        environment.try_emplace("NO_COLOR", std::nullopt);
        return RunTool(args, dir_.path(), environment);
    }

    TempDir dir_;
};

// A map line as char.txt holds it: display code, blank, file code.
inline std::string CharMapLine(int display, int file)
{
    char line[16];
    std::snprintf(line, sizeof line, "%3d %3d\r\n", display, file);
    return line;
}

} // namespace lexivane::testing
