/*
 * Parses the tool's command line and runs the chosen command. RunGxtTool answers the general help
 * and version requests first, then finds the command and walks the remaining arguments once,
 * accepting an option only where the command's flags allow it. Words from a fixed set are gathered
 * as strings and checked after the loop, together with options that conflict. The command's run
 * gets the filled Invocation only when all of this passes, and its result becomes the exit status.
 */
#include "tools/gxt_tool.h"

#include "lexivane/version.h"
#include "tools/command_table.h"
#include "tools/table_text_form.h"
#include "tools/tool_io.h"

#include <algorithm>
#include <optional>
#include <string>

namespace lexivane {

namespace {

bool IsHelp(std::string_view arg)
{
    return arg == "--help" || arg == "-h";
}

// The exit status tells whether the text could be written, so a failed write to standard output is
// not taken for success.
int PrintVersion()
{
    return WriteStdout(std::string(ToolName) + " " + ProgramVersion + "\n") ? ExitSuccess : ExitFailure;
}

// Returns null for an unknown name. The pointer outlives the local commands, so Commands() must
// return a view of lasting storage, not a container that owns its elements.
const CommandSpec* FindCommand(std::string_view name)
{
    const auto commands = Commands();
    const auto it = std::find_if(commands.begin(), commands.end(),
                                 [name](const CommandSpec& c) { return c.name == name; });
    return it == commands.end() ? nullptr : &*it;
}

int PrintHelp(const std::string& help)
{
    return WriteStdout(help) ? ExitSuccess : ExitFailure;
}

// The empty second argument stands where usageError passes a command's name, as no command is
// known here.
int UnknownCommand(std::string_view name)
{
    ReportUsage("unknown command '" + std::string(name) + "'", "");
    return ExitFailure;
}

} // namespace

// args[0] is the command, so the program's own name must already be removed.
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
    // Only the word after "help" is looked at; any further ones are ignored.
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
    // Returns the failure status itself, so that a caller can report and leave in one return
    // statement.
    auto usageError = [name](const std::string& message) {
        ReportUsage(message, name);
        return ExitFailure;
    };
    Invocation invocation;
    // Help and version are only noted during the walk, so a bad option after --help is still
    // reported. They are answered before operands are counted, so --help needs none.
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    // These three wait as strings until the walk is over. When an option is repeated, the last
    // value replaces the earlier ones.
    std::optional<std::string> format;
    std::optional<std::string> color;
    std::optional<std::string> game;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An option with a value, as "--name VALUE" or "--name=VALUE".
        bool valueMissing = false;
        // Returns whether arg is this option, even when its value is missing, so the caller must
        // then test valueMissing. "--format=json" and "--format json" both give json, the second
        // by moving i past the value. "--format=" gives an empty value, not a missing one, and
        // "--formatx" does not match. A separate value is taken even when it starts with a dash.
        auto takeValue = [&](bool takes, std::string_view option, std::optional<std::string>& into) {
            if (!takes || !arg.starts_with(option))
                return false;
            const std::string_view rest = arg.substr(option.size());
            if (rest.starts_with('='))
                into = std::string(rest.substr(1));
            else if (!rest.empty())
                return false;
            else if (i + 1 < args.size())
                into = std::string(args[++i]);
            else
                valueMissing = true;
            return true;
        };
        // A lone "-" is too short to be an option, so it stays an operand and can name standard
        // input. After "--" everything is an operand.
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
        } else if (takeValue(command->takesCharMap, "--charmap", invocation.charMap)) {
            if (valueMissing)
                return usageError("--charmap needs a FILE");
        } else if (takeValue(command->takesFormat || command->takesTextFormat, "--format", format)) {
            if (valueMissing)
                return usageError(command->takesFormat ? "--format needs text or json"
                                                       : "--format needs text or csv");
        } else if (command->takesStyled && arg == "--color") {
            // As GNU tools take it: the value only after '='.
            color = "always";
        } else if (command->takesStyled && arg.starts_with("--color=")) {
            // "--color=" gives an empty word, which is refused after the loop. With "--color
            // never", the word never becomes an operand.
            color = std::string(arg.substr(std::string_view("--color=").size()));
        } else if (takeValue(command->takesPo, "--output", invocation.output)
                   || takeValue(command->takesPo, "-o", invocation.output)) {
            // "-o=x" works like "-o x", but "-ox" matches neither spelling and ends up as an
            // unknown option.
            if (valueMissing)
                return usageError("--output needs a FILE");
        } else if (takeValue(command->takesPo, "--language", invocation.language)) {
            if (valueMissing)
                return usageError("--language needs a language code, such as de");
        } else if (command->takesPo && arg == "--fuzzy-same") {
            invocation.fuzzySame = true;
        } else if (command->takesPoImport && arg == "--skip-fuzzy") {
            invocation.skipFuzzy = true;
        } else if (command->takesPoImport && arg == "--add") {
            invocation.add = true;
        } else if (takeValue(command->takesOnly, "--only", invocation.only)) {
            if (valueMissing)
                return usageError("--only needs a KIND");
        } else if (takeValue(command->takesGame, "--game", game)) {
            if (valueMissing)
                return usageError("--game needs vc, lcs or sa");
        } else if (takeValue(command->takesGame, "--names", invocation.names)) {
            if (valueMissing)
                return usageError("--names needs a FILE");
        } else if (takeValue(command->takesTable, "--table", invocation.table)) {
            if (valueMissing)
                return usageError("--table needs a NAME");
        } else if (command->takesStyled && arg == "--styled") {
            invocation.styled = true;
        } else if (command->takesSort && arg == "--sort") {
            invocation.sort = true;
        } else if (command->takesAllowDuplicates && arg == "--allow-duplicates") {
            invocation.allowDuplicates = true;
        } else {
            // An option that exists for other commands also lands here when this command's flag
            // for it is off.
            return usageError("unknown option '" + std::string(arg) + "'");
        }
    }
    if (help)
        return PrintHelp(CommandHelp(*command));
    if (version)
        return PrintVersion();
    if (invocation.raw && invocation.charMap)
        return usageError("--raw and --charmap exclude each other");
    // The same --format string is checked against a different set of words for each sort of
    // command. When none was given, no comparison matches and the Invocation's default stays.
    if (command->takesTextFormat) {
        if (format == "csv")
            invocation.textFormat = TextFormat::Csv;
        else if (format && format != "text")
            return usageError("unknown format '" + *format + "'; text or csv");
    } else if (format == "json") {
        invocation.format = FindingFormat::Json;
    } else if (format && format != "text") {
        return usageError("unknown format '" + *format + "'; text or json");
    }
    if (color == "always")
        invocation.color = ColorChoice::Always;
    else if (color == "never")
        invocation.color = ColorChoice::Never;
    else if (color && color != "auto")
        return usageError("unknown --color '" + *color + "'; auto, always or never");
    // This follows the --color check, so --styled wins even over --color=never.
    if (invocation.styled)
        invocation.color = ColorChoice::Always;
    // Without --game the field stays empty, which lets ReadTables leave the choice to
    // ViewTableFile. Game::III is refused even if GameOfName knows its name.
    if (game) {
        invocation.game = GameOfName(*game);
        if (!invocation.game || *invocation.game == Game::III)
            return usageError("unknown game '" + *game + "'; vc, lcs or sa");
    }
    // Both bounds are inclusive. The count comes last, so a wrong option value is reported before
    // a wrong number of operands.
    const std::size_t count = invocation.operands.size();
    if (count < command->minOperands || count > command->maxOperands)
        return usageError("usage: " + std::string(ToolName) + " " + std::string(name) + " "
                          + std::string(command->operands));
    return command->run(invocation);
}

} // namespace lexivane
