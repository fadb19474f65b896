// The CSV writer and reader, and the text form as a CSV table.

#include "tools/csv_table.h"
#include "tools/csv_text_form.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

struct FieldCase {
    std::string field;
    std::string written;
};

TEST(CsvTable, QuotesWhatWouldSplitAFieldAndReadsItBack)
{
    // The last case holds a backslash and a t, not a tab, so it stays unquoted.
    const std::vector<FieldCase> cases = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"\"starts", "\"\"\"starts\""},
        {"in \"the\" middle", "\"in \"\"the\"\" middle\""},
        {"tab\there", "\"tab\there\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"cr\r\nlf", "\"cr\r\nlf\""},
        {"\\t and ~n~", "\\t and ~n~"},
    };
    for (const FieldCase& c : cases) {
        std::string out;
        AppendCsvRecord(out, {c.field, "x"});
        EXPECT_EQ(out, c.written + ",x\r\n") << c.field;
        // Reading two copies shows that the first record ended exactly where the second begins.
        const CsvTable table = ReadCsv(out + out);
        ASSERT_FALSE(table.error) << c.field << ": " << table.error->reason;
        ASSERT_EQ(table.records.size(), 2u) << c.field;
        EXPECT_EQ(table.records[1].fields, (std::vector<std::string>{c.field, "x"})) << c.field;
    }
}

TEST(CsvTable, CountsLinesAndTakesLfEndsAndALastLineWithoutEnd)
{
    const CsvTable table = ReadCsv("a,b\n\n\"multi\nline\",c\r\nlast,\n,end");
    ASSERT_FALSE(table.error);
    ASSERT_EQ(table.records.size(), 4u);
    EXPECT_EQ(table.records[1].line, 3u);
    EXPECT_EQ(table.records[1].fields, (std::vector<std::string>{"multi\nline", "c"}));
    EXPECT_EQ(table.records[2].line, 5u);
    EXPECT_EQ(table.records[2].fields, (std::vector<std::string>{"last", ""}));
    EXPECT_EQ(table.records[3].fields, (std::vector<std::string>{"", "end"}));
}

TEST(CsvTable, RefusesBrokenQuotingWithItsLine)
{
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"a,b\nc,\"open\nstill", 2},
        {"a,b\nx\"y,z\n", 2},
        {"a,b\n\n\"q\"x,z\n", 3},
    };
    for (const auto& [input, line] : cases) {
        const CsvTable table = ReadCsv(input);
        ASSERT_TRUE(table.error) << input;
        EXPECT_EQ(table.error->line, line) << input;
    }
}

TEST(CsvTextForm, ReadsAsTheTextFormItStandsFor)
{
    std::string csv;
    AppendCsvHeader(csv);
    AppendCsvEntry(csv, "#ID", "a\t\"b\"\n");
    AppendCsvEntry(csv, "K", "\x1A", u"\u0416");
    EXPECT_EQ(csv, "key,text\r\n#ID,\"a\\t\"\"b\"\"\\n\"\r\nK,\\u0416\r\n");
    // The header turns into an empty line, and a raw tab or line break inside quotes into its
    // escape.
    const CsvAsTextForm form = CsvToTextForm(csv + "\"X\",\"raw\ttab\nand line\"\r\n");
    ASSERT_FALSE(form.error);
    EXPECT_EQ(form.text, "\n\\x23ID\ta\\t\"b\"\\n\nK\t\\u0416\nX\traw\\ttab\\nand line\n");
    // Each entry on its record's line.
    const CsvAsTextForm gaps = CsvToTextForm("key,text\n\nA,\"two\nlines\"\nB,x\n");
    EXPECT_EQ(gaps.text, "\n\nA\ttwo\\nlines\n\nB\tx\n");
}

TEST(CsvTextForm, RefusesAWrongHeaderAndRecordsOfOtherWidth)
{
    EXPECT_EQ(CsvToTextForm("id,text\r\n").error->line, 1u);
    const CsvAsTextForm form = CsvToTextForm("key,text\r\nA,b\r\nB,c,d\r\n");
    ASSERT_TRUE(form.error);
    EXPECT_EQ(form.error->line, 3u);
    EXPECT_EQ(form.error->reason, "a line needs two fields, key and text (3 given)");
}

} // namespace
} // namespace lexivane
