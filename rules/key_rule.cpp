/*
 * Sorts a key's characters into identifier characters, blanks, lower-case letters and others, and
 * turns the result into a verdict or a finding. JudgeKey alone decides the verdict; FindKeyFinding
 * then uses the same predicates to find the offset, so the two have to agree on the classes.
 */
#include "rules/key_rule.h"

#include "lang/identifier_rule.h"

#include <algorithm>

namespace lexivane {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsLowerCase(char c)
{
    return c >= 'a' && c <= 'z';
}

bool IsOther(char c)
{
    return !IsIdentifierCharacter(c) && !IsBlank(c) && !IsLowerCase(c);
}

// Gives key.size() when no character matches, which JudgeKey reads as absent.
template <typename Which>
std::size_t FirstOf(std::string_view key, Which which)
{
    return static_cast<std::size_t>(std::find_if(key.begin(), key.end(), which) - key.begin());
}

} // namespace

KeyVerdict JudgeKey(std::string_view key)
{
    if (key.empty())
        return KeyVerdict::Empty;
    // Nearly every key is fine, which one reading tells; only the others are read for a fault.
    if (std::all_of(key.begin(), key.end(), IsIdentifierCharacter))
        return KeyVerdict::Fine;
    // Each character that is not an identifier's is a blank, a lower-case letter or another one.
    if (FirstOf(key, IsBlank) < key.size())
        return KeyVerdict::Blank;
    // Tested before lower case, wherever the characters stand: "a-B" is OtherCharacter, with
    // offset 1 in the finding, not LowerCase at 0.
    if (FirstOf(key, IsOther) < key.size())
        return KeyVerdict::OtherCharacter;
    return KeyVerdict::LowerCase;
}

bool KeyIsRefused(KeyVerdict verdict)
{
    return verdict == KeyVerdict::Empty || verdict == KeyVerdict::Blank;
}

std::optional<GameFinding> FindKeyFinding(std::string_view key)
{
    const KeyVerdict verdict = JudgeKey(key);
    if (verdict == KeyVerdict::Fine)
        return std::nullopt;
    // EmptyKey is the starting kind, so the Empty case only has to leave it and offset 0 as they
    // are.
    GameFinding finding{FindingKind::EmptyKey};
    finding.key = std::string(key);
    switch (verdict) {
    case KeyVerdict::Fine:
    case KeyVerdict::Empty: break;
    case KeyVerdict::Blank:
        finding.kind = FindingKind::KeyBlank;
        finding.offset = FirstOf(key, IsBlank);
        break;
    case KeyVerdict::OtherCharacter:
        finding.kind = FindingKind::KeyCharacter;
        finding.offset = FirstOf(key, IsOther);
        // The verdict guarantees a match, so the offset is inside the key.
        finding.other = std::string(1, key[finding.offset]);
        break;
    case KeyVerdict::LowerCase:
        finding.kind = FindingKind::KeyLowerCase;
        finding.offset = FirstOf(key, IsLowerCase);
        break;
    }
    return finding;
}

} // namespace lexivane
