#pragma once

// rtfMain's control: the entry editor whose cut, copy, paste and drag carry markup. A copy
// holds the selection's markup, exactly as a private type and as plain text for other
// programs; plain text with tags that comes in is shown as the markup it is, so fonts, sizes
// and images never enter. Markup is read and written as the game of the shown file has it.

#include "lang/game.h"
#include "ui/platform/entry_text_edit.h"

namespace lexivane {

// The private clipboard type: the markup's display characters, one byte each.
inline constexpr char MarkupMimeType[] = "application/x-lexivane-markup";

class MarkupTextEdit final : public EntryTextEdit {
    Q_OBJECT

public:
    explicit MarkupTextEdit(QWidget* parent = nullptr);

    // The game whose tags the clipboard's markup holds: GTA III's until set.
    void setGame(Game game) { game_ = game; }
    Game game() const { return game_; }

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    Game game_ = Game::III;
};

} // namespace lexivane
