#include "tools/game_problems.h"

#include "tools/text_form.h"

#include <string_view>
#include <unordered_map>

namespace lexivane {

namespace {

// The game's message buffer holds 256 units, the ending one included.
constexpr std::size_t GameTextLimit = 255;
// The font has glyphs for these codes only.
constexpr unsigned char FirstGlyph = 32;
constexpr unsigned char LastGlyph = 223;

std::string Quoted(std::string_view bytes)
{
    std::string out = "\"";
    AppendTextFormField(out, bytes);
    out += '"';
    return out;
}

// The bytes of the text without a glyph; the stand-ins for units above 255 are told apart.
void FindFontProblem(const ParsedEntry& entry, std::vector<Problem>& problems)
{
    const std::string& text = entry.Text;
    std::size_t count = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool wide = !entry.units.empty() && entry.units[i] > 0xFF;
        if (!wide && (c < FirstGlyph || c > LastGlyph)) {
            if (count++ == 0)
                first = i;
        }
    }
    if (count == 0)
        return;
    std::string message = std::to_string(count) + " byte(s) without a glyph in the game's font (32-223), first ";
    AppendByteEscape(message, static_cast<unsigned char>(text[first]));
    message += " at character " + std::to_string(first + 1);
    problems.push_back({"font-glyphs", std::move(message)});
}

} // namespace

std::vector<Problem> FindFileProblems(std::uint64_t fileSize, const ParsedGxt& parsed)
{
    std::vector<Problem> problems;
    if (fileSize > GameFileLimit)
        problems.push_back({"file-size", "file of " + std::to_string(fileSize) + " bytes; the game reads at most "
                                             + std::to_string(GameFileLimit)});
    if (parsed.dataSize && *parsed.dataSize < parsed.dataNeeded)
        problems.push_back({"data-size", "TDAT size of " + std::to_string(*parsed.dataSize)
                                             + " bytes; its texts need " + std::to_string(parsed.dataNeeded)
                                             + ", so the game reads past what it copied; saving the file "
                                               "again writes the right size"});
    return problems;
}

std::vector<std::vector<Problem>> FindEntryProblems(const std::vector<ParsedEntry>& entries)
{
    std::vector<std::vector<Problem>> problems(entries.size());
    std::unordered_map<std::string_view, std::size_t> firstSeen;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const ParsedEntry& entry = entries[k];
        std::vector<Problem>& found = problems[k];
        const auto [seen, isNew] = firstSeen.try_emplace(entry.ID, k);
        if (!isNew) {
            found.push_back({"duplicate-key", "duplicate key, also entry " + std::to_string(seen->second + 1)});
        } else if (k > 0 && entry.ID < entries[k - 1].ID) {
            // The game finds keys by binary search with a byte-wise compare.
            found.push_back({"key-order", "key not in ascending order, after " + Quoted(entries[k - 1].ID)});
        }
        if (entry.idHasHiddenBytes)
            found.push_back({"hidden-key-bytes", "key field holds bytes after its zero byte; the game "
                                                 "never sees them, and they are not kept on save"});
        if (entry.ID.size() == 8)
            found.push_back({"key-length", "key of 8 characters; the game needs a zero byte within the 8"});
        if (entry.wideUnits > 0)
            found.push_back({"wide-units", std::to_string(entry.wideUnits)
                                               + " text unit(s) above 255; the game's font has no glyph for them"});
        if (entry.Text.size() > GameTextLimit)
            found.push_back({"text-length", "text of " + std::to_string(entry.Text.size())
                                                + " characters; the game's buffer holds 255"});
        FindFontProblem(entry, found);
    }
    return problems;
}

} // namespace lexivane
