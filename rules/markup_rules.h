#pragma once

// What in an entry's markup, or in an edit of it, could make the game hang or show the wrong
// thing, by the game's own reading of "~". The markup is in display characters: the character
// map turns each into one unit.

#include "rules/game_finding.h"
#include "rules/game_rules.h"

#include <functional>
#include <string_view>
#include <vector>

namespace lexivane {

// Appends, for the entry `key`: OpenTilde, KeyTagWithoutName, UnknownKeyName for each unknown
// key name where it stands (the games whose names are known), UnknownTag for each tag the game
// does not know where it stands (the later games: GTA III's editor shows such a tag as text).
void FindMarkupFindings(Game game, std::string_view key, std::string_view markup,
                        std::vector<GameFinding>& found);

// Whether the file holds an entry of `key` where the game looks up what a reference draws
// (lang/entry_reference.h).
using ReferableEntry = std::function<bool(std::string_view key)>;

// The findings of storing `edited` in place of `stored`, in this order: UnknownKeyName for
// each distinct unknown name, MissingReference for each distinct key a reference draws that
// `referable` denies and `stored` does not refer to already (the games whose key tags refer
// to entries, when `referable` is given), UnknownTag for each distinct tag the game does not
// know that `stored` does not hold already, PlaceholdersChanged when the sequence differs from
// the stored one (the game fills them in order), OpenTilde, TextLength where the game has a
// limit. They name no key; `key`, the entry's, tells which tags it knows (KnownTagLetters).
std::vector<GameFinding> FindEditFindings(Game game, std::string_view stored, std::string_view edited,
                                          const ReferableEntry& referable = {}, std::string_view key = {});

} // namespace lexivane
