// The names of entries in PO contexts and CSV columns, and back.

#include "tools/message_context.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

struct ContextCase {
    std::string table;
    std::string key;
    std::string context;
};

TEST(MessageContext, NamesATablesEntryAndReadsItBack)
{
    const std::vector<ContextCase> cases = {
        {"MAIN", "INTRO", "MAIN:INTRO"},
        {"X:Y", "K", "X\\x3AY:K"},            // the first ':' ends the table's name
        {"M", "A:B", "M:A:B"},                // a key may hold ':'
        {"T\tAB", "K\xe9", "T\\tAB:K\u00E9"}, // escapes and Windows-1252 as in the text form
        {"", "K", ":K"},
    };
    for (const ContextCase& c : cases) {
        EXPECT_EQ(MessageContext(c.table, c.key), c.context);
        std::string table;
        std::string key;
        EXPECT_EQ(TableKeyOfContext(c.context, table, key), std::nullopt) << c.context;
        EXPECT_EQ(table, c.table);
        EXPECT_EQ(key, c.key);
    }
}

TEST(MessageContext, RefusesWhatNamesNoEntryOfATable)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"INTRO", "not TABLE:KEY"},
        {"LONGNAME:K", "table name longer than 7 bytes (8)"},
        {"MAIN:TOOLONGK", "key longer than 7 bytes (8)"},
        {"MAIN:bad \\q", "key: unknown escape \"\\q\""},
    };
    for (const auto& [context, reason] : cases) {
        std::string table;
        std::string key;
        EXPECT_EQ(TableKeyOfContext(context, table, key), reason) << context;
    }
    // One table's file keeps the whole context as its key, up to 8 bytes.
    std::string key;
    EXPECT_EQ(KeyOfContext("MAIN:KEY", key), std::nullopt);
    EXPECT_EQ(key, "MAIN:KEY");
    EXPECT_EQ(KeyOfContext("TOOLONGKEY", key), "key longer than 8 bytes (10)");
}

} // namespace
} // namespace lexivane
