#pragma once

// What lexivane-gxt knows about each command: its operands, options and help.

#include "tools/invocation.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace lexivane {

struct CommandSpec {
    std::string_view name;
    std::string_view operands; // as the usage line names them
    std::size_t minOperands;
    std::size_t maxOperands;
    bool takesCharMap = false; // --charmap FILE, --raw
    bool takesStyled = false;
    bool takesSort = false;
    bool takesAllowDuplicates = false;
    bool takesFormat = false;     // --format text|json
    bool takesOnly = false;       // --only KIND
    bool takesTextFormat = false; // --format text|csv
    bool takesPo = false;         // -o FILE, --language CODE, --fuzzy-same
    bool takesPoImport = false;   // --skip-fuzzy, --add
    bool takesGame = false;       // --game vc|lcs|sa, --names FILE: files of tables
    bool takesTable = false;      // --table NAME
    std::string_view summary;     // one line for the tool's help
    std::string_view details;     // the command's help after its usage line
    std::string_view options{};   // lines for its own options
    int (*run)(const Invocation&) = nullptr;
};

std::span<const CommandSpec> Commands();

// The tool's help, and one command's.
std::string ToolHelp();
std::string CommandHelp(const CommandSpec& command);

} // namespace lexivane
