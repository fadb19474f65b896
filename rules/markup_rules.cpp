/*
 * Turns what AnalyseMarkup reads from an entry's markup into findings, either for an entry as it
 * stands or for an edit set against the stored text. Both entry points share the helpers for
 * unknown key names and unknown tags, and both append kind by kind, not by position in the text.
 * The check of a standing entry tells a repeated name or tag at each place and writes the entry's
 * key into the findings. The check of an edit tells a name, reference or tag once and leaves the
 * key unset.
 */
#include "rules/markup_rules.h"

#include "lang/entry_reference.h"
#include "lang/game_tag_grammar.h"
#include "lang/table_rules.h"
#include "markup/markup_facts.h"

#include <algorithm>
#include <string>

namespace lexivane {

namespace {

GameFinding UnknownKeyName(const MarkupFacts& facts, std::size_t k)
{
    GameFinding finding{FindingKind::UnknownKeyName};
    finding.other = facts.keyNames[k];
    finding.offset = facts.keyNameStarts[k];
    return finding;
}

// The tags of `facts` that `game` does not know, each where it stands.
std::vector<GameFinding> UnknownTags(Game game, const MarkupFacts& facts, std::string_view key)
{
    const TagLetters known = KnownTagLetters(game, key);
    std::vector<GameFinding> found;
    for (std::size_t t = 0; t < facts.tagLetters.size(); ++t) {
        const char letter = facts.tagLetters[t];
        // A '~' is passed over before the lookup. The cast keeps a character above 127 from
        // arriving as a negative value where char is signed.
        if (letter == '~' || IsKnownTagLetter(known, static_cast<unsigned char>(letter)))
            continue;
        GameFinding finding{FindingKind::UnknownTag};
        finding.other = std::string(1, letter);
        finding.offset = facts.tagStarts[t];
        found.push_back(std::move(finding));
    }
    return found;
}

bool NamesUnknownKey(Game game, const std::string& name)
{
    // In a game whose names are not known no name is reported: ~k~~NOPE~ is told in GTA III and
    // not in Vice City.
    return KnowsKeyNames(game) && !IsKnownKeyName(name);
}

} // namespace

void FindMarkupFindings(Game game, std::string_view key, std::string_view markup,
                        std::vector<GameFinding>& found)
{
    const MarkupFacts facts = AnalyseMarkup(markup, game);
    const auto add = [&found, key](GameFinding finding) {
        // Copies the characters, so the finding does not depend on the buffer behind the view.
        finding.key = std::string(key);
        found.push_back(std::move(finding));
    };
    if (facts.openTilde)
        add({FindingKind::OpenTilde});
    if (facts.keyTagWithoutName)
        add({FindingKind::KeyTagWithoutName});
    for (std::size_t k = 0; k < facts.keyNames.size(); ++k) {
        if (NamesUnknownKey(game, facts.keyNames[k]))
            add(UnknownKeyName(facts, k));
    }
    for (GameFinding& finding : UnknownTags(game, facts, key))
        add(std::move(finding));
}

std::vector<GameFinding> FindEditFindings(Game game, std::string_view stored, std::string_view edited,
                                          const ReferableEntry& referable, std::string_view key)
{
    const MarkupFacts before = AnalyseMarkup(stored, game);
    const MarkupFacts now = AnalyseMarkup(edited, game);
    std::vector<GameFinding> found;
    // Looks through what is found so far, so it has to be asked before each push. A second NOPE
    // matches by kind and name and is dropped, which leaves the offset of the first.
    const auto told = [&found](FindingKind kind, const std::string& other) {
        return std::any_of(found.begin(), found.end(), [kind, &other](const GameFinding& f) {
            return f.kind == kind && f.other == other;
        });
    };
    for (std::size_t k = 0; k < now.keyNames.size(); ++k) {
        const std::string& name = now.keyNames[k];
        if (NamesUnknownKey(game, name) && !told(FindingKind::UnknownKeyName, name))
            found.push_back(UnknownKeyName(now, k));
    }
    if (referable && KeyTagsReferToEntries(game)) {
        for (std::size_t k = 0; k < now.keyNames.size(); ++k) {
            const std::string& name = now.keyNames[k];
            // In LCS "~k~ ~DUCK~" refers to entries and "~k~~DUCK~" does not. The name alone does
            // not show the space, so the edited text is passed too.
            if (!IsSpacedKeyName(edited, now.keyNameStarts[k]))
                continue;
            // A reference the stored text held already is no change of the edit's.
            if (std::find(before.keyNames.begin(), before.keyNames.end(), name) != before.keyNames.end())
                continue;
            // One name can draw several keys: JUMP gives C0JUMP and C1JUMP, each looked up by
            // itself. This `key` hides the parameter, and is moved from only after both tests have
            // read it.
            for (std::string& key : ReferencedKeys(name)) {
                if (referable(key) || told(FindingKind::MissingReference, key))
                    continue;
                GameFinding finding{FindingKind::MissingReference};
                finding.other = std::move(key);
                finding.offset = now.keyNameStarts[k];
                found.push_back(std::move(finding));
            }
        }
    }
    // A tag the stored text held already is no change of the edit's.
    const std::vector<GameFinding> heldBefore = UnknownTags(game, before, key);
    for (GameFinding& finding : UnknownTags(game, now, key)) {
        // The letter decides, not its place or number: a second ~z~ added beside a stored one is
        // no finding.
        const bool held = std::any_of(heldBefore.begin(), heldBefore.end(),
                                      [&finding](const GameFinding& f) { return f.other == finding.other; });
        if (!held && !told(FindingKind::UnknownTag, finding.other))
            found.push_back(std::move(finding));
    }
    if (now.placeholders != before.placeholders) {
        GameFinding finding{FindingKind::PlaceholdersChanged};
        finding.before = before.placeholders;
        finding.after = now.placeholders;
        found.push_back(std::move(finding));
    }
    if (now.openTilde)
        found.push_back({FindingKind::OpenTilde});
    const std::size_t limit = LimitsOf(game).textLength;
    // A text of exactly the limit passes: with GTA III's 255, the 256th character brings the
    // finding. Tags count in full, tildes included.
    if (edited.size() > limit) {
        GameFinding finding{FindingKind::TextLength};
        finding.value = edited.size();
        finding.limit = limit;
        found.push_back(std::move(finding));
    }
    return found;
}

} // namespace lexivane
