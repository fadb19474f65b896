/*
 * Builds reproducible language files out of random tokens. GenerateGxtBytes has FillEntryTable
 * fill a table and serializes it; each text is a run of tokens from AppendToken, cut to a drawn
 * length. One Draw is passed by reference through the whole table, so the order of draws shapes
 * the output: adding, dropping or moving one changes what is generated after it.
 */
#include "bench/generated_gxt.h"

#include "lang/entry_table.h"
#include "lang/gxt_file.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace lexivane::bench {

namespace {

constexpr std::array<std::string_view, 24> Words = {"the",       "car",    "Liberty", "City",  "mission",
                                                    "passed",    "you",    "have",    "to",    "get",
                                                    "Salvatore", "money",  "der",     "Wagen", "ist",
                                                    "zerstört",  "police", "wanted",  "level", "bonus",
                                                    "drive",     "Hafen",  "Zeit",    "and"};
constexpr std::array<std::string_view, 8> Keys = {"PED_FIREWEAPON",
                                                  "VEHICLE_HORN",
                                                  "PED_SPRINT",
                                                  "VEHICLE_ENTER_EXIT",
                                                  "PED_LOOKBEHIND",
                                                  "VEHICLE_HANDBRAKE",
                                                  "CAMERA_CHANGE_VIEW_ALL_SITUATIONS",
                                                  "PED_JUMPING"};
constexpr std::array<std::string_view, 7> Colours = {"~r~", "~w~", "~g~", "~y~", "~b~", "~p~", "~h~"};
constexpr std::array<std::string_view, 8> Prefixes = {"FM", "JM", "AM", "RM", "LM", "KM", "T4X", "HEL"};

void AppendToken(std::string& text, Draw& draw)
{
    // Shares in percent: 8 colour tags, 2 key tags, 2 placeholders, 2 line breaks, 6 accented
    // letters, 4 full stops, and plain words for the remaining 76.
    const std::size_t kind = draw.below(100);
    if (kind < 8) {
        text += Colours[draw.below(Colours.size())];
    } else if (kind < 10) {
        text += "~k~~";
        text += Keys[draw.below(Keys.size())];
        text += '~';
    } else if (kind < 12) {
        text += draw.below(2) == 0 ? "~1~" : "~a~";
    } else if (kind < 14) {
        text += "~n~";
    } else if (kind < 20) {
        // An accented letter in file characters, inside a word.
        text += Words[draw.below(Words.size())].substr(0, 2);
        text += static_cast<char>(128 + draw.below(49));
    } else if (kind < 24) {
        text += ". ";
    } else {
        text += Words[draw.below(Words.size())];
    }
    text += ' ';
}

} // namespace

std::string GenerateText(std::size_t length, Draw& draw)
{
    std::string text;
    while (text.size() < length) {
        AppendToken(text, draw);
    }
    // The last token usually overshoots and is cut wherever the length falls, so a text can end
    // inside a tag. Length 0 gives an empty text and draws nothing.
    text.resize(length);
    return text;
}

std::string GenerateText(std::size_t length, std::uint32_t seed)
{
    Draw draw(seed);
    return GenerateText(length, draw);
}

std::size_t DrawTextLength(std::size_t mean, Draw& draw)
{
    // A mean of 145 gives 29 + (0 to 232), so 29 to 261 with 145 in the middle.
    return mean / 5 + draw.below(mean * 8 / 5 + 1);
}

void FillEntryTable(EntryTable& table, GeneratedShape shape, std::uint32_t seed)
{
    Draw draw(seed);
    std::vector<std::string> ids;
    ids.reserve(static_cast<std::size_t>(shape.entries));
    for (int k = 0; k < shape.entries; ++k) {
        // No prefix ends in a digit, so the running number keeps the identifiers distinct
        // whichever prefix is drawn.
        ids.push_back(std::string(Prefixes[draw.below(Prefixes.size())]) + std::to_string(k));
    }
    // Sorted as text, not by number: "FM10" comes before "FM2".
    std::sort(ids.begin(), ids.end());

    // Entries count from 1: slot 0 is blanked and ids[k - 1] goes to slot k. Nothing here grows
    // the table, so it needs room for shape.entries + 1 slots; slots beyond those keep what they
    // held.
    table.Entries[0] = TData{};
    const std::size_t mean = shape.meanTextLength;
    for (int k = 1; k <= shape.entries; ++k) {
        const std::size_t length = DrawTextLength(mean, draw);
        table.Entries[static_cast<std::size_t>(k)] =
            TData{ids[static_cast<std::size_t>(k - 1)], GenerateText(length, draw), {}};
    }
    table.EntryCount = shape.entries;
}

std::string GenerateGxtBytes(GeneratedShape shape, std::uint32_t seed)
{
    EntryTable table;
    FillEntryTable(table, shape, seed);
    return SerializeGxt(table);
}

} // namespace lexivane::bench
