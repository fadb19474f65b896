#pragma once

// Tests only: runs the built lexivane-gxt as a process in a given working directory.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lexivane::testing {

struct ToolRun {
    int exitCode = -1; // -1 when the tool did not exit normally
    std::string out;
    std::string err;
    long peakKilobytes = 0; // the most memory the tool had resident at once
};

// `environment` adds (or with std::nullopt removes) variables for the child only. LC_ALL,
// LC_MESSAGES and LANG are removed unless `environment` gives them: messages are in English.
ToolRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& workingDir,
                const std::map<std::string, std::optional<std::string>>& environment = {});

// As RunTool without NO_COLOR, with the file `input` as standard input.
ToolRun RunToolWithInput(const std::vector<std::string>& args, const std::filesystem::path& workingDir,
                         const std::filesystem::path& input);

// As RunTool, with standard output and standard error on a pseudo terminal (which writes
// line feeds as CR LF); `err` stays empty.
ToolRun RunToolOnTerminal(const std::vector<std::string>& args, const std::filesystem::path& workingDir,
                          const std::map<std::string, std::optional<std::string>>& environment = {});

} // namespace lexivane::testing
