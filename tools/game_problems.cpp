/*
 * Turns one structured finding of the game rules into the fixed kind word and the English sentence
 * that check reports. ProblemOf takes the word from KindName and the sentence from Detail, two
 * switches over the same FindingKind, so a new kind needs a case in both. The kind also decides
 * which fields of the finding are read and what they mean. Nothing is kept between calls.
 */
#include "tools/game_problems.h"

#include "lang/message_text.h"
#include "tools/markup_problems.h"
#include "tools/text_form.h"

#include <string>

namespace lexivane {

namespace {

// The quotes are put on here, while the bytes between them are spelled by the text form's field
// writer, as in the tool's other output.
std::string Quoted(std::string_view bytes)
{
    std::string out = "\"";
    AppendTextFormField(out, bytes);
    out += '"';
    return out;
}

std::string Number(std::uint64_t n)
{
    return std::to_string(n);
}

// Offsets count from 0 and the message counts from 1, so offset 0 gives " at character 1". The
// leading blank lets callers append it directly.
std::string Character(std::size_t offset)
{
    return " at character " + Number(offset + 1);
}

// Each char of the string stands for one placeholder: "ab" becomes "~a~~b~".
std::string PlaceholderList(const std::string& placeholders)
{
    if (placeholders.empty())
        return "none";
    std::string out;
    for (const char which : placeholders)
        out.append("~").append(1, which).append("~");
    return out;
}

// The views point at string literals, so they stay valid in Problem::kind, which owns nothing.
// Scripts match these words, so rewording one breaks them.
std::string_view KindName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::FileSize: return "file-size";
    case FindingKind::DataSize: return "data-size";
    case FindingKind::DuplicateKey: return "duplicate-key";
    case FindingKind::KeyOrder: return "key-order";
    case FindingKind::HiddenKeyBytes: return "hidden-key-bytes";
    case FindingKind::KeyLength: return "key-length";
    case FindingKind::EmptyKey: return "empty-key";
    case FindingKind::KeyBlank: return "key-blank";
    case FindingKind::KeyLowerCase: return "key-lower-case";
    case FindingKind::KeyCharacter: return "key-character";
    case FindingKind::WideUnits: return "wide-units";
    case FindingKind::TextLength: return "text-length";
    case FindingKind::FontGlyphs: return "font-glyphs";
    case FindingKind::OpenTilde: return "open-tilde";
    case FindingKind::KeyTagWithoutName: return "key-without-name";
    case FindingKind::UnknownKeyName: return "unknown-key";
    case FindingKind::UnknownTag: return "unknown-tag";
    case FindingKind::MissingReference: return "missing-entry";
    case FindingKind::PlaceholdersChanged: return "placeholders";
    }
    return "";
}

std::string Detail(Game game, const GameFinding& f, std::u16string_view units)
{
    switch (f.kind) {
    case FindingKind::FileSize:
        return "file of " + Number(f.value) + " bytes; the game reads at most " + Number(f.limit);
    // Here limit is the size the texts need, not a maximum as in the file-size case.
    case FindingKind::DataSize:
        return "TDAT size of " + Number(f.value) + " bytes; its texts need " + Number(f.limit)
               + ", so the game reads past what it copied; saving the file again writes the right size";
    case FindingKind::DuplicateKey: return "duplicate key, also entry " + Number(f.entry);
    case FindingKind::KeyOrder: return "key not in ascending order, after " + Quoted(f.other);
    case FindingKind::HiddenKeyBytes:
        return "key field holds bytes after its zero byte; the game never sees them, and they are "
               "not kept on save";
    // limit leaves out the zero byte: a limit of 7 is told as "within the 8".
    case FindingKind::KeyLength:
        // The key field holds the key and its zero byte.
        return "key of " + Number(f.value) + " characters; the game needs a zero byte within the "
               + Number(f.limit + 1);
    case FindingKind::EmptyKey: return "empty key; the game never asks for it";
    case FindingKind::KeyBlank:
        return "key holds a blank" + Character(f.offset) + "; the game never asks for it";
    case FindingKind::KeyLowerCase:
        return "key holds a lower-case letter" + Character(f.offset) + "; the game asks for keys in capitals";
    case FindingKind::KeyCharacter:
        return "key holds " + Quoted(f.other) + Character(f.offset) + "; the game's keys are A-Z, 0-9 and _";
    case FindingKind::WideUnits:
        return Number(f.value) + " text unit(s) above 255; the game's font has no glyph for them";
    case FindingKind::TextLength:
        return "text of " + Number(f.value) + " characters; the game's buffer holds " + Number(f.limit);
    // value counts all such bytes, while other and offset describe the first. other must not be
    // empty, as front() needs a byte.
    case FindingKind::FontGlyphs: {
        const GameLimits& limits = LimitsOf(game);
        std::string detail = Number(f.value) + " byte(s) without a glyph in the game's font ("
                             + Number(limits.firstGlyph) + "-" + Number(limits.lastGlyph) + "), first ";
        // Where char is signed, the cast keeps a byte such as 0xE9 at 233 instead of a negative
        // number.
        AppendByteEscape(detail, static_cast<unsigned char>(f.other.front()));
        return detail + Character(f.offset);
    }
    case FindingKind::OpenTilde: return "tilde left unclosed";
    case FindingKind::KeyTagWithoutName: return "key tag without a name";
    // Only this case uses units. The offset goes to AppendKeyName and is not told in the sentence.
    case FindingKind::UnknownKeyName: {
        std::string detail = "unknown key name \"";
        AppendKeyName(detail, f.other, f.offset, units);
        return detail + "\"";
    }
    // other holds the tag without its tildes, which are added before quoting.
    case FindingKind::UnknownTag:
        return "tag " + Quoted("~" + f.other + "~") + Character(f.offset)
               + " is not one the game knows; it draws nothing";
    case FindingKind::MissingReference:
        return "reference" + Character(f.offset) + " draws the entry " + Quoted(f.other)
               + " for one controller setup, which MAIN does not hold";
    case FindingKind::PlaceholdersChanged:
        return "placeholders " + PlaceholderList(f.before) + " before, " + PlaceholderList(f.after) + " now";
    }
    return "";
}

} // namespace

Problem ProblemOf(Game game, const GameFinding& finding, std::u16string_view units)
{
    return {KindName(finding.kind), Detail(game, finding, units)};
}

} // namespace lexivane
