#pragma once

// rtfMain's control: the entry editor whose cut, copy, paste and drag carry markup. A copy
// holds the selection's markup, exactly as a private type and as plain text for other
// programs; plain text with tags that comes in is shown as the markup it is, so fonts, sizes
// and images never enter. Markup is read and written as the game of the shown file has it.
// Resting the mouse on a key name shows what the window has to say of it as a tip.

#include "lang/game.h"
#include "ui/platform/entry_text_edit.h"

#include <functional>
#include <string>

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

    // The tip of the key name `name` (as the markup writes it); empty for none.
    using KeyNameTip = std::function<QString(const std::string& name)>;
    void setKeyNameTip(KeyNameTip tip) { keyNameTip_ = std::move(tip); }
    // The tip of the key name shown at `point` of the viewport; empty where none is.
    QString keyNameTipAt(const QPoint& point) const;

protected:
    bool viewportEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    Game game_ = Game::III;
    KeyNameTip keyNameTip_;
};

} // namespace lexivane
