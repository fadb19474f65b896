#pragma once

// Tests only: a language file of each game holding one entry, opened in the window with its
// entry shown, so that one table of cases covers the four games.

#include "lang/key_hash.h"
#include "testing/test_sa_bytes.h"
#include "testing/test_table_bytes.h"
#include "testing/ui/test_editor_window.h"

#include <QAction>

#include <string>

namespace lexivane::testing {

// The file's bytes: its first table holds the key "A" with `text`, a unit a byte.
inline std::string OneEntryFileOf(Game game, const std::string& text)
{
    std::u16string units;
    for (const char c : text)
        units.push_back(static_cast<unsigned char>(c));
    switch (game) {
    case Game::III: return GxtBytes({{"A", text}});
    case Game::VC:
    case Game::LCS: return TableFileBytes({{"MAIN", {{"A", units}}}}).bytes;
    case Game::SA: return SaFileBytes({{"MAIN", {{KeyHash("A"), units}}}}).bytes;
    }
    return {};
}

// Opens that file read as `game` (Liberty City Stories picked where Vice City is assumed),
// shows its entry and forgets the messages.
inline void ShowOnlyEntryOf(EditorWindow& e, Game game, const std::string& text)
{
    e.openBytes(QStringLiteral("one.gxt"), OneEntryFileOf(game, text));
    if (game == Game::LCS)
        e.window->actGameLCS->trigger();
    e.click(0);
    e.dialogs.messages.clear();
}

} // namespace lexivane::testing
