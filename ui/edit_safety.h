#pragma once

// The game rules' findings about an edit or a file, and the questions that word them in the
// interface language.

#include "lang/game.h"
#include "rules/game_finding.h"
#include "rules/game_rules.h"
#include "rules/markup_rules.h"

#include <QString>
#include <QStringList>

#include <string_view>

namespace lexivane {

// The line that tells `finding` of an entry or an edit of `game`'s: those of markup_rules.h
// and entry_rules.h.
QString FindingReason(const GameFinding& finding, Game game = Game::III);

// One line for each finding of storing `edited` in place of `stored` (both markup in display
// characters) in a file of `game`, in the order FindEditFindings (rules/markup_rules.h) gives
// them: each distinct unknown key name, each entry a new reference draws that `referable`
// denies, each tag the game does not know that the stored text does not hold, a placeholder
// sequence that differs from the stored one, a tilde left open, a text longer than the game
// takes. `key` is the entry's.
QStringList EditRisks(Game game, std::string_view stored, std::string_view edited,
                      const ReferableEntry& referable = {}, std::string_view key = {});

// The question before storing an edit with these risks.
QString ApplyAnywayQuestion(const QStringList& risks);

// The question before saving a file the game cannot load whole: `tooLarge` is a FileSize
// finding (rules/file_rules.h).
QString SaveAnywayQuestion(const GameFinding& tooLarge);

} // namespace lexivane
