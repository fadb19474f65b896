/*
 * Describes the tool's commands in one constant table and builds the help texts from it. Each row
 * joins a command's name, its operand limits, the option groups it takes, its help and the
 * function that runs it. Commands() gives others a view of the table, ToolHelp lists every row,
 * and CommandHelp puts together one command's page from its own text and the shared blocks its
 * flags select. A flag thus decides which shared help is printed, so flags and texts have to
 * change together.
 */
#include "tools/command_table.h"

#include "tools/commands.h"
#include "tools/tool_io.h"

#include <array>
#include <limits>
#include <string>

namespace lexivane {

namespace {

// Printed for each command with takesCharMap. Option descriptions start at column 18, counted from
// 0: two spaces, then the option padded to 16 characters. The blocks are joined without any
// reflowing, so a new line has to keep that column by hand and end in a line break.
constexpr std::string_view CharMapOptions =
    "  --charmap FILE  read this character map\n"
    "  --raw           use no character map: texts as file characters\n";

// Kept apart from CharMapOptions because it is prose: CommandHelp prints it below the whole option
// list, where it does not split the list in two.
constexpr std::string_view CharMapNote =
    "Without --charmap or --raw, the first char.txt found is read: the working\n"
    "directory's, else the one installed with the program (share/lexivane/, or data/\n"
    "of the build tree it was built in). Without one, texts are file characters.\n"
    "Identifiers are never mapped.\n";

// For takesFormat, which check and compare set. The export and import commands also have a
// --format, but with text and csv as its values; they set takesTextFormat and get a line of their
// own in CommandHelp. A command that set both flags would show --format twice.
constexpr std::string_view FormatOptions =
    "  --format FORMAT text (the default), or json: one JSON object a line and\n"
    "                  finding, {\"file\", \"identifier\" (null for the file as a whole),\n"
    "                  \"kind\", \"detail\"}, the identifier escaped as in the text form;\n"
    "                  \"file_bytes\" (hex) follows a file name that is not UTF-8\n";

// For takesGame, which every command here but hash sets. The flag brings TablesNote along too, so
// a command that takes --game also explains files of tables.
constexpr std::string_view GameOptions =
    "  --game GAME     vc, lcs or sa: the game a file of tables is read for, where\n"
    "                  the file alone cannot tell (its limits, check and character\n"
    "                  map); a San Andreas file tells it itself\n"
    "  --names FILE    San Andreas's key names: one a line, '#' starts a comment\n"
    "                  line; each key whose hash a name has is shown by that name\n";

// The spelling 0x9F5E42AB is used again in the details of hash, where it is given as the hash of
// FEM_OK. Keep the two examples in step, so that a reader can carry one over to the other.
constexpr std::string_view TablesNote =
    "A file of tables (Vice City, Liberty City Stories, San Andreas) is read with its\n"
    "game's own character map, which --charmap replaces; each line names the table\n"
    "beside the key. San Andreas stores only a hash of each key: a key without a name\n"
    "from --names is shown as 0x and 8 hex digits (0x9F5E42AB), and show finds an ID\n"
    "by its hash, a name or 0xHASH.\n";

// Ends every command's page, whatever its flags, since file contents and arguments share this
// notation. The backslashes are doubled for C++: four in the source print as two, which is how the
// text form spells a single backslash.
constexpr std::string_view NotationHelp =
    "Arguments, and the identifiers and texts that list, find, export, check and\n"
    "compare print, are UTF-8 with the escapes \\\\ \\t \\n \\r and \\xHH (any byte\n"
    "01-FF; in mapped text a display character). A text unit above 255 is written\n"
    "\\uhhhh.\n";

// The largest size_t serves as no upper limit: no operand count can exceed it, so a plain
// comparison with maxOperands works without a special case. list, find, check and hash use it.
constexpr std::size_t AnyNumber = std::numeric_limits<std::size_t>::max();

// The order of the rows is the order in the general help. The fields are named, so a flag that a
// command lacks is simply left out, but C++ wants those given in the order CommandSpec declares
// them. The count has to match the rows: one row too many does not compile, while one too few
// leaves an empty row that ToolHelp would print. RunShow, RunPo and RunPoImport index their
// operands without testing the count, so minOperands must hold before run is called. Limits quoted
// in the details are plain text and do not follow the code's constants.
constexpr std::array<CommandSpec, 10> CommandList = {{
    {.name = "list",
     .operands = "FILE...",
     .minOperands = 1,
     .maxOperands = AnyNumber,
     .takesGame = true,
     .summary = "the identifiers in file order, one a line",
     .details = "Prints the identifiers of the language file in file order, one a line.\n"
                "With several files, each line starts with the file's name and a colon.\n",
     .run = RunList},
    {.name = "show",
     .operands = "FILE ID",
     .minOperands = 2,
     .maxOperands = 2,
     .takesCharMap = true,
     .takesStyled = true,
     .takesGame = true,
     .takesTable = true,
     .summary = "the text of the first entry whose identifier is ID",
     .details = "Prints the text of the first entry whose identifier is exactly ID, in display\n"
                "characters. Exit status 1 when there is none. On a terminal, bytes below 32\n"
                "and 127 are always shown as \\xHH.\n",
     .options = "  --color[=WHEN]  the markup rendered as the editor shows it for the file's\n"
                "                  game, in 24-bit colour, underline, italic and bold, other\n"
                "                  tags on a dark plate; control bytes shown as \\xHH. WHEN is\n"
                "                  auto (the default: when standard output is a terminal,\n"
                "                  NO_COLOR is unset or empty and TERM is not dumb), always\n"
                "                  (--color alone) or never\n"
                "  --styled        the same as --color=always\n"
                "  --table NAME    in a file of tables, look in this table only; otherwise in\n"
                "                  MAIN first, then in every table. TABLE<TAB>text is printed.\n",
     .run = RunShow},
    {.name = "find",
     .operands = "FILE... TEXT",
     .minOperands = 2,
     .maxOperands = AnyNumber,
     .takesCharMap = true,
     .takesGame = true,
     .summary = "the entries whose text contains TEXT",
     .details = "Prints every entry whose text, in display characters, contains TEXT, comparing\n"
                "the letters a-z without regard to case; one ID<TAB>text line each, in file\n"
                "order. Exit status 1 when there is none. Put -- before a TEXT that starts\n"
                "with '-'.\n"
                "With several files, each line starts with the file's name and a colon, and\n"
                "the exit status is the worst of them.\n",
     .run = RunFind},
    {.name = "export",
     .operands = "FILE [OUT]",
     .minOperands = 1,
     .maxOperands = 2,
     .takesCharMap = true,
     .takesTextFormat = true,
     .takesGame = true,
     .summary = "the whole file as text, to OUT or standard output",
     .details = "Writes the language file as text: UTF-8 lines, the comment line\n"
                "'# lexivane-gxt text 1' first, then one line per entry in table order: the\n"
                "identifier, a TAB and the text. Escapes: \\\\ \\t \\n \\r, and \\xhh for other bytes\n"
                "below 32, 127 and 81 8D 8F 90 9D; an identifier starting with '#' as \\x23;\n"
                "a text unit above 255 as \\uhhhh. Every other byte is its Windows-1252\n"
                "character. FILE and OUT '-' are standard input and output.\n"
                "With --format csv, a CSV table for spreadsheets instead: the line 'key,text'\n"
                "first, then a line per entry, both fields in the same notation; lines end in\n"
                "CR LF, and a field holding a comma, a quote, a TAB or a line break is quoted,\n"
                "its quotes doubled (RFC 4180, as Python's csv module and spreadsheets read it).\n"
                "A file of tables gives 'table,key,text' and a line per entry of every table\n"
                "(a San Andreas key as text form 2 spells it: NAME, 0xHASH or NAME 0xHASH);\n"
                "the bytes the game never reads, which text form 2 keeps, are not in it (a\n"
                "warning says when the file holds some).\n"
                "OUT is saved as the editor saves: a device or a pipe is written to, a link\n"
                "followed; an OUT that is FILE itself is refused.\n"
                "Through a character map, a text holding a file byte the map would not give back\n"
                "on import (two file bytes shown as one character) is named in one warning on\n"
                "standard error, with the first such entry; --raw gives an exact copy.\n"
                "A file of tables is written as text form 2: '# lexivane-gxt text 2 game=GAME'\n"
                "first, '@table NAME' before each table's entries, in the order the file stores\n"
                "their texts. A San Andreas key is written as its name, or as 0xHASH while it has\n"
                "none (--names); a space in a name as \\x20.\n",
     .run = RunExport},
    {.name = "import",
     .operands = "TEXTFILE OUT",
     .minOperands = 2,
     .maxOperands = 2,
     .takesCharMap = true,
     .takesSort = true,
     .takesAllowDuplicates = true,
     .takesTextFormat = true,
     .takesGame = true,
     .summary = "a language file from that text",
     .details = "Writes the language file OUT from the text form (see 'export --help'), as the\n"
                "editor saves. Lines may end in LF or CR LF; lines starting with '#' and empty\n"
                "lines are skipped; \\xHH takes either case and stands for any byte 01-FF,\n"
                "\\uHHHH for the text unit 0100-FFFF, never mapped.\n"
                "Refuses, and writes nothing: a line without a TAB, an unknown escape, a\n"
                "character outside Windows-1252, an identifier longer than 8 bytes, a byte 0, a\n"
                "carriage return that does not end a line, an empty identifier or one with a\n"
                "blank, an identifier given twice, more than 16384 entries, a character the\n"
                "character map cannot store (it would read back as another, or as byte 0; with\n"
                "--raw every byte is stored), and a language file that would be larger than\n"
                "67108864 bytes. Every bad line is named as FILE:LINE: reason (the first 20,\n"
                "then how many more). An identifier with a lower-case letter or another\n"
                "character outside A-Z, 0-9 and _ is written with a warning: the game never\n"
                "asks for it. TEXTFILE '-' is standard input; an OUT that is TEXTFILE itself is\n"
                "refused.\n"
                "With --format csv, TEXTFILE is a CSV table as 'export --format csv' writes\n"
                "it; records may end in LF too, and a line break or TAB in a quoted field is\n"
                "taken as that byte. A table whose first line is 'table,key,text' makes a file\n"
                "of tables for --game (vc when not given): each table of the records that name\n"
                "it, in the order the tables are first named.\n"
                "Text form 2 makes a file of tables. A San Andreas key is NAME (hashed as the\n"
                "game does), 0xHASH (taken as it is) or NAME 0xHASH; refused are a name whose\n"
                "hash is not the one given, two names of one hash in a table, an empty name or\n"
                "one that starts with a space, a unit above 00FF in an 8-bit file, and more than\n"
                "200 tables or an empty one.\n",
     .options = "  --sort          order the entries by the bytes of their identifiers (stable),\n"
                "                  as the game's lookup needs\n"
                "  --allow-duplicates\n"
                "                  take an identifier given twice (the game finds only one)\n",
     .run = RunImport},
    {.name = "check",
     .operands = "FILE...",
     .minOperands = 1,
     .maxOperands = AnyNumber,
     .takesCharMap = true,
     .takesFormat = true,
     .takesGame = true,
     .summary = "what could make the game misbehave",
     .details = "Lists, one a line with the entry's identifier, what could make the game\n"
                "misbehave: keys out of ascending byte order, duplicate keys, keys of 8\n"
                "characters, key fields with bytes after their zero byte, keys the game never\n"
                "asks for (empty, with a blank, a lower-case letter or another character outside\n"
                "A-Z, 0-9 and _), text units above 255 (kept on save, but the game's font has\n"
                "no glyph for them), texts longer than 255 characters, bytes the game's font\n"
                "has no glyph for (below 32, above 223), an unclosed tilde, a key tag without a\n"
                "name, an unknown key name, a file of 262144 bytes or more (the game loads at\n"
                "most 262143), and a TDAT size smaller than its texts need (the game copies\n"
                "only that many bytes; saving the file again writes the right size). Exit\n"
                "status 0 when nothing is found, 1 with findings.\n"
                "With several files, each line starts with the file's name and a colon, and\n"
                "the exit status is the worst of them. The kinds in JSON: file-size, data-size,\n"
                "duplicate-key, key-order, hidden-key-bytes, key-length, empty-key, key-blank,\n"
                "key-lower-case, key-character, wide-units, text-length, font-glyphs,\n"
                "open-tilde, key-without-name, unknown-key.\n",
     .run = RunCheck},
    {.name = "compare",
     .operands = "A B",
     .minOperands = 2,
     .maxOperands = 2,
     .takesCharMap = true,
     .takesFormat = true,
     .takesOnly = true,
     .takesGame = true,
     .summary = "what a translation B lacks or changed against A",
     .details = "Lists, one a line with the entry's identifier, what differs between two\n"
                "language files of the game, such as the original A and its translation B:\n"
                "  only-in-a     an identifier that only A holds\n"
                "  only-in-b     an identifier that only B holds\n"
                "  same-text     a text that is the same in both (not yet translated); empty\n"
                "                texts are left out\n"
                "  placeholders  the placeholders (~1~, ~a~) differ in their sequence\n"
                "  key-names     the key names (~k~~NAME~) differ, in any order\n"
                "Of an identifier given twice in one file, the first entry counts. Texts are\n"
                "compared in display characters. In JSON, the file is the one that holds the\n"
                "entry, B for an entry in both. Exit status 0 when nothing is found, 1 with\n"
                "findings.\n"
                "  changed       the text differs (two versions of one language); listed only\n"
                "                with --only changed, as every text of a translation differs\n"
                "Two files of tables are compared table by table: a table only one holds is\n"
                "only-in-a or only-in-b as a whole, and each finding names its table.\n"
                "San Andreas entries are matched by hash, so a file with names (--names) and one\n"
                "without compare cleanly; a finding shows the name where either file knows it.\n",
     .options = "  --only KIND     only the findings of this kind\n",
     .run = RunCompare},
    {.name = "po",
     .operands = "SOURCE [TRANSLATION]",
     .minOperands = 1,
     .maxOperands = 2,
     .takesCharMap = true,
     .takesPo = true,
     .takesGame = true,
     .summary = "a PO file for translation tools",
     .details = "Writes a PO file (gettext), for Poedit, Lokalize, OmegaT, Weblate and the like:\n"
                "one message per entry of SOURCE with text, msgctxt its key (TABLE:KEY in a file\n"
                "of tables, a ':' in the table's name as \\x3A; San Andreas's TABLE:NAME where\n"
                "the name is known, else TABLE:0xHASH), msgid its text,\n"
                "msgstr the text of TRANSLATION's entry of that key (empty without TRANSLATION,\n"
                "or where TRANSLATION lacks the key). Keys and texts are in the text form's\n"
                "notation (see 'export --help'), tags as the file has them, so that nothing is\n"
                "lost. Of a key given twice the first entry counts. SOURCE '-' is standard input.\n",
     .options = "  -o, --output FILE\n"
                "                  write to FILE ('-', the default: standard output)\n"
                "  --language CODE the header's Language, such as de\n"
                "  --fuzzy-same    mark fuzzy the messages whose translation is the source text\n",
     .run = RunPo},
    {.name = "po-import",
     .operands = "IN.po BASE OUT",
     .minOperands = 3,
     .maxOperands = 3,
     .takesCharMap = true,
     .takesPoImport = true,
     .takesGame = true,
     .summary = "a language file from BASE with a PO file's translations",
     .details = "Writes the language file OUT: BASE with the msgstr of each message of IN.po\n"
                "put in as the text of the key its msgctxt names. An empty msgstr leaves BASE's\n"
                "text; a fuzzy message is taken with a warning. Every entry not translated keeps\n"
                "BASE's bytes. A placeholder or key name that differs from the msgid is named\n"
                "in a warning, as compare names it.\n"
                "Refuses, naming each message, and writes nothing: a PO file the gettext\n"
                "library cannot read (FILE:LINE: reason), a message context that is no key, a\n"
                "key given twice, a msgstr that does not decode or that the character map\n"
                "cannot store, a key BASE lacks (unless --add; in a file of tables it goes into\n"
                "the table its msgctxt names), and a table BASE lacks. A San Andreas msgctxt\n"
                "names a key as NAME (hashed), 0xHASH or NAME 0xHASH, which must agree.\n"
                "IN.po '-' is standard\n"
                "input; an OUT that is BASE or IN.po itself is refused.\n",
     .options = "  --skip-fuzzy    leave out the fuzzy messages\n"
                "  --add           add the keys BASE lacks: in their place when BASE's keys\n"
                "                  ascend, else after its entries\n",
     .run = RunPoImport},
    {.name = "hash",
     .operands = "NAME...",
     .minOperands = 1,
     .maxOperands = AnyNumber,
     .summary = "San Andreas's hash of each key name",
     .details = "Prints, one NAME<TAB>0xHASH line each, the hash San Andreas stores for the key\n"
                "NAME and its scripts look texts up by: CRC-32 of the name in capitals, without\n"
                "the final inversion (FEM_OK is 0x9F5E42AB). An empty name or one that starts\n"
                "with a space is refused: the game never looks it up.\n",
     .run = RunHash},
}};

} // namespace

std::span<const CommandSpec> Commands()
{
    // CommandList is a constant with static storage, so the span stays valid for the whole run and
    // nothing is copied. Returning a span also keeps the number of rows out of the function's
    // type, so adding a command leaves callers' code as it is.
    return CommandList;
}

// Builds the page for the tool as a whole: the usage line, a row for each command, then the exit
// statuses. A new row in CommandList appears here without further work, but the closing text about
// exit statuses names commands and has to be updated by hand.
std::string ToolHelp()
{
    std::string help = "Usage: " + std::string(ToolName)
                       + " COMMAND [OPTIONS] ARGUMENTS\n\n"
                         "Reads and writes the language files (.gxt) of GTA III, Vice City, Liberty City\n"
                         "Stories and San Andreas.\n\nCommands:\n";
    for (const CommandSpec& command : CommandList) {
        // Two spaces, the name, a space and the operands: 14 characters for 'list FILE...' with
        // its indent, 25 for 'po SOURCE [TRANSLATION]'. The summaries start at column 24, counted
        // from 0, so a usage of exactly 24 counts as long too; it would otherwise touch its
        // summary.
        std::string usage = "  " + std::string(command.name) + " " + std::string(command.operands);
        // A long usage takes a line of its own.
        if (usage.size() >= 24)
            usage += "\n";
        // One call pads both cases. The 14 characters of list grow to 24. The usage of po has
        // become 26 with its line break, and 24 more spaces after the break put its summary in the
        // same column on the next line. The size must be read after the break is added, or the
        // second line would start one column short.
        usage.resize(usage.size() < 24 ? 24 : usage.size() + 24, ' ');
        help += usage + std::string(command.summary) + "\n";
    }
    // help has no row in CommandList, so its line is written out here, with the spaces to column
    // 24 counted by hand. A change of that width in the loop has to be made here as well.
    help += "  help [COMMAND]        this help, or a command's\n";
    // These statuses are a promise to scripts. RunShow, for one, returns ExitNothing for an
    // identifier that is not found and ExitFailure for a file it cannot read, and the text has to
    // keep telling the two apart.
    help += "\nA FILE '-' is standard input.\nRun '" + std::string(ToolName)
            + " COMMAND --help' for a command's options,\n'" + std::string(ToolName)
            + " --version' for the version.\n"
              "Exit status: 0 success; 1 not found (show, find) or findings (check, compare);\n"
              "2 usage error, unreadable or invalid input, or failed output.\n";
    return help;
}

// Builds one command's page in a fixed order: usage, details, options, notes, notation. Everything
// comes from the row passed in and its flags, so two commands with the same flag show the same
// wording for it. For hash, which sets no flag, the options come down to --help and --version.
std::string CommandHelp(const CommandSpec& command)
{
    std::string help = "Usage: " + std::string(ToolName) + " " + std::string(command.name) + " [OPTIONS] "
                       + std::string(command.operands) + "\n\n" + std::string(command.details);
    // The command's own options come first, before the shared ones. The heading needs no test for
    // an empty list, as --help and --version follow for every command.
    help += "\nOptions:\n" + std::string(command.options);
    if (command.takesFormat)
        help += FormatOptions;
    // One line is enough here, because the two forms are explained in the details of export and
    // import.
    if (command.takesTextFormat)
        help += "  --format FORMAT text (the default), the text form, or csv\n";
    if (command.takesCharMap)
        help += CharMapOptions;
    if (command.takesGame)
        help += GameOptions;
    // Ends the option list. The extra line break separates it from the notes or, for a command
    // without any, from the notation text.
    help += "  --help          this help\n"
            "  --version       the version of "
            + std::string(ToolName) + "\n\n";
    // The flags are tested a second time because the notes belong after the last option. A new
    // shared group with both options and prose needs a test in each place.
    if (command.takesCharMap)
        help += CharMapNote;
    if (command.takesGame)
        help += TablesNote;
    help += NotationHelp;
    return help;
}

} // namespace lexivane
