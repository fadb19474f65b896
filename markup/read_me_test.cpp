// The ReadMe's tag reference against the markup it describes: every key name the game knows,
// shown as the editor shows it, and a row for every colour letter.

#include "markup/markup.h"
#include "markup/markup_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace lexivane {
namespace {

std::vector<std::string> ReadMeLines()
{
    std::ifstream in(LEXIVANE_READ_ME);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string ShownText(const StyledText& styled)
{
    std::string shown;
    for (const StyledChar& c : styled)
        shown += c.ch;
    return shown;
}

TEST(ReadMe, ListsEveryKeyNameAsTheEditorShowsIt)
{
    const std::regex row(R"(^\| `([A-Z0-9_]+)` \| ([^|]+) \|$)");
    std::vector<std::string> listed;
    for (const std::string& line : ReadMeLines()) {
        std::smatch match;
        if (!std::regex_match(line, match, row))
            continue;
        const std::string name = match[1];
        listed.push_back(name);
        const StyledText styled = RenderMarkup("~k~~" + name + "~");
        EXPECT_EQ(ShownText(styled), match[2].str()) << name;
        for (const StyledChar& c : styled)
            EXPECT_TRUE(c.underline) << name;
    }
    const std::vector<std::string> known(KnownKeyNames.begin(), KnownKeyNames.end());
    EXPECT_EQ(listed, known);
}

TEST(ReadMe, HasARowForEachColourTagAndNoOther)
{
    const std::regex row(R"(^\| `~([a-z])~` \|)");
    std::string letters;
    for (const std::string& line : ReadMeLines()) {
        std::smatch match;
        if (std::regex_search(line, match, row))
            letters += match[1].str();
    }
    std::string coloured;
    for (int c = 'a'; c <= 'z'; ++c) {
        if (TagColors[static_cast<unsigned char>(c)] != 0)
            coloured += static_cast<char>(c);
    }
    std::sort(letters.begin(), letters.end());
    // "~1~" and "~a~" have rows of their own: "a" is a placeholder, not a colour.
    letters.erase(std::remove(letters.begin(), letters.end(), 'a'), letters.end());
    EXPECT_EQ(letters, coloured);
}

} // namespace
} // namespace lexivane
