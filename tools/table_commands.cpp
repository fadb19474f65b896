/*
 * Carries out commands on files of named tables. SelectUnitCharMap picks the map from stored units
 * to characters, and show, export and import stop with ExitFailure if it gives none. Listing,
 * searching and checking append to a string the caller owns, while show writes to stdout itself;
 * ExitNothing stands for an entry not found or a check with findings. Both imports parse the whole
 * input first and then meet in WriteParsedTables, which looks for bad lines, then for faults in
 * the tables, and only then writes the target.
 */
#include "tools/table_commands.h"

#include "lang/entry_table.h"
#include "lang/key_hash.h"
#include "lang/message_text.h"
#include "lang/table_rules.h"
#include "markup/markup.h"
#include "tools/finding.h"
#include "tools/output_file.h"
#include "tools/table_csv.h"
#include "tools/table_text_form.h"
#include "tools/terminal_text.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <algorithm>
#include <array>
#include <functional>

namespace lexivane {

namespace {

void AppendName(std::string& out, std::string_view name)
{
    AppendTextFormField(out, name);
}

std::string_view FindingKindName(TableFindingKind kind)
{
    // There is no default label, so a compiler that checks enum switches can point out a new kind
    // without a name here. The empty result after the switch is for a value that no case covers.
    switch (kind) {
    case TableFindingKind::TooManyTables: return "table-count";
    case TableFindingKind::EmptyTable: return "empty-table";
    case TableFindingKind::TableNamePrefix: return "table-prefix";
    case TableFindingKind::NameTooLong: return "table-name-length";
    case TableFindingKind::KeysBeyondSearch: return "keys-beyond-search";
    case TableFindingKind::UnsortedKey: return "key-order";
    case TableFindingKind::KeyTooLong: return "key-length";
    case TableFindingKind::SharedHash: return "shared-hash";
    case TableFindingKind::UnusableKeyName: return "key-name";
    case TableFindingKind::UnknownTag: return "unknown-tag";
    case TableFindingKind::UnclosedTag: return "open-tilde";
    case TableFindingKind::MissingReference: return "missing-entry";
    }
    return {};
}

// Folds ASCII letters only and does not depend on the locale: 'h' becomes 'H', while the byte of
// an accented letter stays as it is and matches its own case alone.
char Folded(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text as the file's game draws it, each unit the map does not name written \uHHHH.
std::string StyledTableText(std::u16string_view text, const UnitCharMap& map, Game game)
{
    std::string display;
    std::u16string wide;
    TableDisplayText(text, map, display, wide);
    // RenderMarkup reads bytes, so a unit that fits none is WideUnitStandIn in display, and this
    // list carries the units in the same order, one for each such byte. A 0 says that the byte is
    // the text's own character: wide is empty or the map names its unit. Leaving an entry out
    // would shift every later one.
    std::u16string standIns;
    for (std::size_t i = 0; i < display.size(); ++i) {
        if (display[i] == WideUnitStandIn)
            standIns.push_back(wide.empty() || map.display(wide[i]) ? u'\0' : wide[i]);
    }
    return StyledTerminalText(RenderMarkup(display, game), standIns);
}

} // namespace

std::optional<UnitCharMap> SelectUnitCharMap(const Invocation& invocation, Game game)
{
    // raw is tested first and so overrides a map file; the empty map names no unit.
    if (invocation.raw)
        return UnitCharMap::FromPairs({});
    if (!invocation.charMap)
        return UnitCharMap::BuiltIn(game);
    try {
        return LoadUnitCharMap(*invocation.charMap);
    } catch (const std::exception& error) {
        // Reported under the map's own path, so callers return ExitFailure without another
        // message.
        ReportFailure(*invocation.charMap, error);
        return std::nullopt;
    }
}

void ListTableFile(const TableFile& file, std::string& out)
{
    for (const TableFileTable& table : file.tables) {
        for (const TableFileEntry& entry : table.entries) {
            AppendName(out, table.name);
            out += '\t';
            AppendName(out, KeyShown(entry));
            out += '\n';
        }
    }
}

int ShowInTableFile(const std::string& path, const TableFile& file, const Invocation& invocation,
                    std::string_view key)
{
    const std::optional<UnitCharMap> map = SelectUnitCharMap(invocation, file.game);
    if (!map)
        return ExitFailure;
    std::string tableName;
    if (invocation.table) {
        // The table name is decoded because listings print it in the text form's spelling, so a
        // name copied from one is understood here.
        if (const auto reason = DecodeTextFormField(*invocation.table, tableName)) {
            ReportUsage("table: " + *reason, "show");
            return ExitFailure;
        }
    }
    // San Andreas finds a key by its hash: a name is hashed, 0xHASH taken as it is.
    const std::optional<std::uint32_t> hash =
        file.game != Game::SA ? std::nullopt : std::optional(HashOfSpelling(key).value_or(KeyHash(key)));
    // For the other games hash is empty and the key must match exactly, case included.
    const auto matches = [key, hash](const TableFileEntry& entry) {
        return hash ? EntryHash(entry) == *hash : entry.key == key;
    };
    // MAIN is where the game looks first; it stands first in the file.
    for (const TableFileTable& table : file.tables) {
        if (invocation.table && table.name != tableName)
            continue;
        const auto found = std::find_if(table.entries.begin(), table.entries.end(), matches);
        if (found == table.entries.end())
            continue;
        std::string out;
        AppendName(out, table.name);
        out += '\t';
        // The styled text brings its own line end; the plain one does not.
        if (ColourWanted(invocation.color)) {
            out += StyledTableText(found->text, *map, file.game);
        } else {
            TableTextSpeller(*map).append(out, found->text);
            out += '\n';
        }
        return WriteStdout(out) ? ExitSuccess : ExitFailure;
    }
    std::string message = "no entry ";
    AppendTextFormField(message, key);
    if (invocation.table) {
        message += " in table ";
        AppendName(message, tableName);
    }
    ReportError(path, message);
    return ExitNothing;
}

// The search text must come in folded as Folded does it: the texts are compared in upper case, so
// a lower-case ASCII letter in it would match nothing. Matching runs on one byte per unit, but the
// line printed is spelled from the units themselves.
int FindInTableFile(const TableFile& file, const UnitCharMap& map, std::string_view folded, std::string& out)
{
    bool any = false;
    const TableTextSpeller speller(map);
    // Each unit's folded display, resolved once for every text; units the map does not name
    // (every one above 255) match nothing but themselves.
    std::array<char, 256> foldedOfUnit{};
    for (std::size_t unit = 0; unit < foldedOfUnit.size(); ++unit)
        if (const auto d = map.display(static_cast<char16_t>(unit)))
            foldedOfUnit[unit] = Folded(static_cast<char>(*d));
    const std::boyer_moore_horspool_searcher search(folded.begin(), folded.end());
    std::string display;
    for (const TableFileTable& table : file.tables) {
        for (const TableFileEntry& entry : table.entries) {
            display.resize(entry.text.size());
            for (std::size_t i = 0; i < entry.text.size(); ++i)
                display[i] = entry.text[i] < 256 ? foldedOfUnit[entry.text[i]] : '\0';
            // The test for an empty search text is needed: std::search would return
            // display.begin(), which for an empty text equals display.end(), and that entry would
            // be left out.
            if (!folded.empty() && std::search(display.begin(), display.end(), search) == display.end())
                continue;
            any = true;
            AppendName(out, table.name);
            out += '\t';
            AppendName(out, KeyShown(entry));
            out += '\t';
            speller.append(out, entry.text);
            out += '\n';
        }
    }
    return any ? ExitSuccess : ExitNothing;
}

int ExportTableFile(const std::string& path, const InputFile& input, const Invocation& invocation)
{
    const TableFileView& view = *input.tableView;
    const std::optional<UnitCharMap> map = SelectUnitCharMap(invocation, view.game);
    if (!map)
        return ExitFailure;
    const bool csv = invocation.textFormat == TextFormat::Csv;
    // Only CSV needs the whole document; the text form is written from the view. Whether file
    // holds a value therefore also tells the sink below which form to write.
    const std::optional<TableFile> file = csv ? std::optional(TableDocument(input)) : std::nullopt;
    const std::string target = invocation.operands.size() < 2 ? "-" : invocation.operands[1];
    const bool written = WriteOutput(target, path, [&input, &view, &file, &map](const ByteSink& sink) {
        if (!file) {
            WriteTableTextForm(view, input.keyNames ? &*input.keyNames : nullptr, *map, sink);
            return;
        }
        std::string text;
        AppendTableCsv(text, *file, *map);
        sink(text);
    });
    // The warnings come after this, so they are given only for an output that was written, and
    // they leave the exit code at ExitSuccess.
    if (!written)
        return ExitFailure;
    if (csv && HoldsUnreadBytes(*file))
        ReportError(path,
                    "warning: the file holds bytes the game never reads (name and key fields after their 0 "
                    "byte, the order of a duplicate key's records, padding), which CSV does not keep; the "
                    "text form keeps them");
    if (csv && view.game == Game::SA && view.unitBits != 8)
        ReportError(path,
                    "warning: the file's texts are " + std::to_string(view.unitBits)
                        + "-bit units, which CSV does not record: its import makes an 8-bit file; the text "
                          "form keeps them");
    return ExitSuccess;
}

namespace {

// A document, or a view of the bytes a file stores, read from a text: written unless `refusals`
// names bad lines of that text or the write check finds a fault.
template <typename File>
int WriteParsedTables(const std::string& source, const File& file, const TextFormRefusals& refusals,
                      const Invocation& invocation)
{
    // Bad lines are named as GNU tools name them.
    if (!refusals.empty()) {
        // Fewer refusals may be kept than counted: with 25 counted and 20 kept, 20 lines are
        // printed and then "and 5 more".
        for (const TextFormRefusal& refusal : refusals.kept())
            ReportError(source + ":" + std::to_string(refusal.line), refusal.reason);
        if (refusals.count() > refusals.kept().size())
            ReportError(source, "and " + std::to_string(refusals.count() - refusals.kept().size()) + " more");
        return ExitFailure;
    }
    // Must stand before WriteOutput, so that tables with a fault leave no output file. The fault
    // concerns the tables, not a line, hence no number in its message.
    if (const auto fault = FindWriteFault(file)) {
        ReportError(source, DescribeTableFault(*fault));
        return ExitFailure;
    }
    const bool written = WriteOutput(invocation.operands[1], source,
                                     [&file](const ByteSink& sink) { WriteCheckedTableFileTo(file, sink); });
    return written ? ExitSuccess : ExitFailure;
}

} // namespace

int ImportTableText(const std::string& source, std::string_view text, const Invocation& invocation)
{
    std::optional<UnitCharMap> userMap;
    if (invocation.raw || invocation.charMap) {
        // The game given here has no effect: SelectUnitCharMap uses it only when neither raw nor
        // charMap is set, and this branch needs one of them.
        userMap = SelectUnitCharMap(invocation, Game::VC);
        if (!userMap)
            return ExitFailure;
    }
    const StoredTableTextParse parsed = ParseStoredTableText(text, userMap ? &*userMap : nullptr);
    return WriteParsedTables(source, parsed.view, parsed.refusals, invocation);
}

int ImportTableCsv(const std::string& source, std::string_view csv, const Invocation& invocation)
{
    if (!invocation.game)
        ReportError(
            source,
            "note: read for Vice City, which a CSV table does not tell; --game lcs or --game sa chooses");
    const Game game = invocation.game.value_or(Game::VC);
    // Here the game does matter: without raw or a map file it selects the built-in map.
    const std::optional<UnitCharMap> map = SelectUnitCharMap(invocation, game);
    if (!map)
        return ExitFailure;
    const TableTextFormParse parsed = ReadTableCsv(csv, game, *map);
    return WriteParsedTables(source, parsed.file, parsed.refusals, invocation);
}

int CheckTableFileFindings(const std::string& path, const TableFile& file, std::string& out,
                           const Invocation& invocation)
{
    for (const TableFinding& found : CheckTableFile(file)) {
        Finding finding{std::nullopt, FindingKindName(found.kind), DescribeTableFinding(found)};
        if (found.kind != TableFindingKind::TooManyTables) {
            finding.table.emplace();
            AppendName(*finding.table, found.table);
        }
        // The kinds listed here belong to a key, so even an empty key must be printed, or the
        // finding would seem to be about the table. For other kinds an empty key means that there
        // is none to name.
        if (!found.key.empty() || found.kind == TableFindingKind::UnsortedKey
            || found.kind == TableFindingKind::UnknownTag || found.kind == TableFindingKind::UnclosedTag
            || found.kind == TableFindingKind::MissingReference
            || found.kind == TableFindingKind::UnusableKeyName) {
            finding.identifier.emplace();
            AppendTextFormIdentifier(*finding.identifier, found.key);
        }
        AppendFinding(out, path, finding, invocation.format);
    }
    // The result is read from out, so out must be empty on entry: text left from another file
    // would turn no findings into ExitNothing.
    return out.empty() ? ExitSuccess : ExitNothing;
}

} // namespace lexivane
