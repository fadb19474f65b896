#include "tools/gxt_tool.h"

#include "tools/command_table.h"
#include "tools/tool_io.h"

#include <algorithm>
#include <string>

namespace lexivane {

namespace {

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

int PrintVersion()
{
    return WriteStdout(std::string(ToolName) + " " + LEXIVANE_VERSION + "\n") ? ExitSuccess : ExitFailure;
}

const CommandSpec* FindCommand(std::string_view name)
{
    const auto commands = Commands();
    const auto it = std::find_if(commands.begin(), commands.end(),
                                 [name](const CommandSpec& c) { return c.name == name; });
    return it == commands.end() ? nullptr : &*it;
}

int PrintHelp(const std::string& help) { return WriteStdout(help) ? ExitSuccess : ExitFailure; }

int UnknownCommand(std::string_view name)
{
    ReportUsage("unknown command '" + std::string(name) + "'", "");
    return ExitFailure;
}

} // namespace

int RunGxtTool(std::span<const std::string_view> args)
{
    if (args.empty()) {
        ReportUsage("no command given", "");
        return ExitFailure;
    }
    if (IsHelp(args[0]))
        return PrintHelp(ToolHelp());
    if (args[0] == "--version")
        return PrintVersion();
    if (args[0] == "help") {
        if (args.size() == 1)
            return PrintHelp(ToolHelp());
        const CommandSpec* command = FindCommand(args[1]);
        return command ? PrintHelp(CommandHelp(*command)) : UnknownCommand(args[1]);
    }
    const CommandSpec* command = FindCommand(args[0]);
    if (!command)
        return UnknownCommand(args[0]);

    const std::string_view name = command->name;
    auto usageError = [name](const std::string& message) {
        ReportUsage(message, name);
        return ExitFailure;
    };
    Invocation invocation;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    constexpr std::string_view charMapPrefix = "--charmap=";
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            invocation.operands.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (IsHelp(arg)) {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (command->takesCharMap && arg == "--raw") {
            invocation.raw = true;
        } else if (command->takesCharMap && arg == "--charmap") {
            if (++i == args.size())
                return usageError("--charmap needs a FILE");
            invocation.charMap = std::string(args[i]);
        } else if (command->takesCharMap && arg.starts_with(charMapPrefix)) {
            invocation.charMap = std::string(arg.substr(charMapPrefix.size()));
        } else if (command->takesStyled && arg == "--styled") {
            invocation.styled = true;
        } else if (command->takesSort && arg == "--sort") {
            invocation.sort = true;
        } else if (command->takesAllowDuplicates && arg == "--allow-duplicates") {
            invocation.allowDuplicates = true;
        } else {
            return usageError("unknown option '" + std::string(arg) + "'");
        }
    }
    if (help)
        return PrintHelp(CommandHelp(*command));
    if (version)
        return PrintVersion();
    if (invocation.raw && invocation.charMap)
        return usageError("--raw and --charmap exclude each other");
    const std::size_t count = invocation.operands.size();
    if (count < command->minOperands || count > command->maxOperands)
        return usageError("usage: " + std::string(ToolName) + " " + std::string(name) + " "
                          + std::string(command->operands));
    return command->run(invocation);
}

} // namespace lexivane
