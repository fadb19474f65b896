// The built tool's key rule: check names each key the game never asks for, import refuses
// or warns about it, from the one table of cases the rule and the window are tested with.

#include "testing/test_key_cases.h"
#include "testing/tool_test_fixture.h"
#include "tools/text_form.h"

namespace lexivane::testing {
namespace {

using KeyRuleToolTest = ToolTest;

// Expected messages are spelled with the text form's own function, so a key with control bytes is
// compared in its escaped form.
std::string Spelled(std::string_view bytes)
{
    std::string out;
    AppendTextFormField(out, bytes);
    return out;
}

// What check says of the case's key after "KEY: ".
std::string ExpectedDetail(const KeyCase& c)
{
    // The offset counts from 0 and the message from 1: offset 2 reads `at character 3`.
    const std::string at = " at character " + std::to_string(c.offset + 1);
    // Without a default label, a compiler that checks switches over enums can point out a new
    // verdict that has no text here.
    switch (c.verdict) {
    case KeyVerdict::Fine: break;
    case KeyVerdict::Empty: return "empty key; the game never asks for it";
    case KeyVerdict::Blank: return "key holds a blank" + at + "; the game never asks for it";
    case KeyVerdict::LowerCase:
        return "key holds a lower-case letter" + at + "; the game asks for keys in capitals";
    case KeyVerdict::OtherCharacter:
        return "key holds \"" + Spelled(c.key.substr(c.offset, 1)) + "\"" + at
               + "; the game's keys are A-Z, 0-9 and _";
    }
    // Reached for a fine key, about which check says nothing.
    return "";
}

TEST_F(KeyRuleToolTest, CheckNamesEachKeyTheGameNeverAsksFor)
{
    for (const KeyCase& c : KeyCases) {
        const std::string key(c.key);
        // The text is harmless, so whatever check reports must be about the key.
        Write("a.gxt", GxtBytes({{key, "ok"}}));
        const ToolRun run = Run({"check", "a.gxt"});
        const bool fine = c.verdict == KeyVerdict::Fine;
        // A finding gives 1, not 2: the file itself could be read.
        EXPECT_EQ(run.exitCode, fine ? 0 : 1) << Spelled(key);
        EXPECT_EQ(run.out, fine ? "" : Spelled(key) + ": " + ExpectedDetail(c) + "\n");
        EXPECT_EQ(run.err, "") << Spelled(key);
    }
}

TEST_F(KeyRuleToolTest, ImportRefusesEmptyKeysAndBlanksAndWarnsOfTheRest)
{
    for (const KeyCase& c : KeyCases) {
        const std::string key(c.key);
        std::string line;
        AppendTextFormLine(line, key, "ok");
        Write("in.txt", "# lexivane-gxt text 1\nFIRST\tx\n" + line);
        // Earlier content lets the test tell an untouched output from one that was replaced.
        Write("out.gxt", "old");
        const ToolRun run = Run({"import", "--raw", "in.txt", "out.gxt"});
        const std::string said = "identifier \"" + Spelled(key) + "\": " + ExpectedDetail(c) + "\n";
        EXPECT_EQ(run.out, "");
        // These two verdicts are errors for import; the other bad keys are only warned about.
        if (c.verdict == KeyVerdict::Empty || c.verdict == KeyVerdict::Blank) {
            EXPECT_EQ(run.exitCode, 2) << Spelled(key);
            EXPECT_EQ(run.err, "lexivane-gxt: in.txt:3: " + said);
            EXPECT_EQ(Read("out.gxt"), "old") << Spelled(key);
            continue;
        }
        EXPECT_EQ(run.exitCode, 0) << Spelled(key);
        EXPECT_EQ(run.err, c.verdict == KeyVerdict::Fine ? "" : "lexivane-gxt: in.txt:3: warning: " + said);
        // A warned key is still written, unchanged and in its place, so the whole file is
        // compared.
        EXPECT_EQ(Read("out.gxt"), GxtBytes({{"FIRST", "x"}, {key, "ok"}})) << Spelled(key);
    }
}

TEST_F(KeyRuleToolTest, ImportNamesTwentyWarningsThenCountsThem)
{
    // All 23 keys are bad because of their small `k`, but none is bad enough to be refused.
    std::string input;
    for (int i = 0; i < 23; ++i)
        input += "k" + std::to_string(i) + "\tx\n";
    Write("in.txt", input);
    const ToolRun run = Run({"import", "in.txt", "out.gxt"});
    EXPECT_EQ(run.exitCode, 0);
    // Twenty warnings and the line that counts the other three.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 21);
    EXPECT_EQ(run.err.rfind("lexivane-gxt: in.txt:1: warning: identifier \"k0\": key holds a lower-case", 0),
              0u)
        << run.err;
    const std::string last = "lexivane-gxt: in.txt: warning: and 3 more\n";
    ASSERT_GE(run.err.size(), last.size());
    EXPECT_EQ(run.err.substr(run.err.size() - last.size()), last);
    EXPECT_TRUE(Exists("out.gxt"));
}

TEST_F(KeyRuleToolTest, WarningsAreNotGivenWhenImportRefuses)
{
    Write("in.txt", "abc\tx\n\tempty\n");
    const ToolRun run = Run({"import", "in.txt", "out.gxt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "lexivane-gxt: in.txt:2: identifier \"\": empty key; the game never asks for it\n");
    EXPECT_FALSE(Exists("out.gxt"));
}

} // namespace
} // namespace lexivane::testing
