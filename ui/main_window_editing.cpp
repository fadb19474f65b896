// The editing cycle of one entry: show, edit, colour, apply and revert.

#include "ui/main_window.h"

#include "lang/char_map.h"
#include "lang/entry_reference.h"
#include "lang/entry_table.h"
#include "lang/game_tag_grammar.h"
#include "lang/message_text.h"
#include "lang/text_chars.h"
#include "markup/markup.h"
#include "ui/colour_list.h"
#include "ui/display_text.h"
#include "ui/edit_safety.h"
#include "ui/entry_undo_commands.h"
#include "ui/interface_texts.h"
#include "ui/platform/busy_cursor.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/messages.h"
#include "ui/platform/qcolor_conversion.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/rich_text_bridge.h"

#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <string>

namespace lexivane {
namespace {

constexpr char ForeignCharacterMessage[] = "Ungültiges Zeichen! Nur Zeichen aus Windows-1252 sind erlaubt: ";

std::string memoChars(const QPlainTextEdit& memo)
{
    return fromDocumentText(memo.document()->toRawText());
}

void setMemoChars(QPlainTextEdit& memo, std::string_view chars)
{
    memo.setPlainText(toDocumentText(chars));
}

// The text of the entry that list index `row` stands for, in display characters;
// -1 names the reserved, empty slot 0.
std::string displayTextOfRow(const TextChars& chars, const EntryTable& table, int row)
{
    return chars.display(table.Entries[static_cast<std::size_t>(row + 1)]);
}

// An entry with units above 255, or the game's map does not name, is kept as read: shown, but
// not edited.
bool keptAsRead(const TextChars& chars, const EntryTable& table, int row)
{
    return row >= 0 && chars.keptAsRead(table.Entries[static_cast<std::size_t>(row + 1)]);
}

bool contains(const std::string& text, const char* piece)
{
    return text.find(piece) != std::string::npos;
}

// Where the editor shows `ch` first; a character only a tag holds is not shown, and -1 is given.
int shownPosition(const StyledText& styled, char ch)
{
    const auto found =
        std::find_if(styled.begin(), styled.end(), [ch](const StyledChar& shown) { return shown.ch == ch; });
    return found == styled.end() ? -1 : static_cast<int>(found - styled.begin());
}

} // namespace

void TfrmMain::lstIDClick(QObject* Sender)
{
    // The list has moved already; it goes back to the entry the editor keeps.
    if (!mayShowInstead(lstID->selectedRow())) {
        lstID->selectRow(shownRow());
        return;
    }
    if (Sender == lstID) {
        const int picked = lstID->selectedRow();
        // May select and show another entry at once, through txtQuickChange.
        if (picked >= 0)
            txtQuick->setText(fromCp1252(lstIDItems_->id(picked)));
    }
    const int row = lstID->selectedRow();
    if (row < 0)
        return;
    const TextChars chars = textChars();
    const std::string text = displayTextOfRow(chars, shownEntries(), row);
    const bool kept = keptAsRead(chars, shownEntries(), row);
    rtfMain->setReadOnly(kept);
    setMemoChars(*memRAW, text);
    UpdateRTF();
    setShownRow(row);
    editPending_ = false;
    cmdApply->setEnabled(false);
    if (Sender == lstID && (contains(text, "~1~") || contains(text, "~a~")))
        showMessageDialog(dialogs_, this, MessageIcon::Warning, LangText(15));
    if (kept)
        lblWarning->setText(keptEntryWarning());
    else
        lblWarning->setText(HoldsKeyTag(std::string_view(text), document_.game)
                                ? shownText(KeyTagWarningOf(document_.game))
                                : QString());
}

void TfrmMain::cmdApplyClick(QObject*)
{
    storeEdit(lstID->selectedRow());
}

bool TfrmMain::storeEdit(int row)
{
    // The census walks the table; it must not change under it.
    if (censusRunning())
        return false;
    // Its units would be lost to the bytes of the box; it is never edited, so nothing is lost.
    const TextChars chars = textChars();
    if (keptAsRead(chars, shownEntries(), row))
        return true;
    if (!UpdateRAW([this, row](const std::string& markup) { return editAccepted(row, markup); }))
        return false;
    if (row >= 0) {
        const std::string& stored = shownEntries().Entries[static_cast<std::size_t>(row + 1)].Text;
        std::string edited = chars.stored(memoChars(*memRAW));
        // An unedited Apply is no change, even where capturing writes a tag differently.
        if (editPending_ && edited != stored)
            pushStep<ApplyStep>(row, std::move(edited));
        else
            lstIDItems_->storeText(row, std::move(edited));
    }
    editPending_ = false;
    cmdApply->setEnabled(false);
    return true;
}

// With nothing selected nothing is stored, so there is nothing to warn about.
bool TfrmMain::editAccepted(int row, const std::string& markup)
{
    if (row < 0)
        return true;
    const TextChars chars = textChars();
    const auto referable = [this](std::string_view key) {
        return FindReferencedEntry(document_.tables, key) != nullptr;
    };
    const QStringList risks =
        EditRisks(document_.game, displayTextOfRow(chars, shownEntries(), row), markup, referable,
                  shownEntries().Entries[static_cast<std::size_t>(row + 1)].ID);
    return risks.isEmpty() || askWarningQuestion(dialogs_, this, ApplyAnywayQuestion(risks));
}

void TfrmMain::cmdRevertClick(QObject*)
{
    const int row = lstID->selectedRow();
    // Only a dropped edit is a step that can be taken back.
    if (editPending_) {
        pushStep<RevertStep>(row, QTextDocumentFragment(rtfMain->document()));
    }
    showStoredText(row);
}

void TfrmMain::showStoredText(int row)
{
    setMemoChars(*memRAW, displayTextOfRow(textChars(), shownEntries(), row));
    UpdateRTF();
    setShownRow(row);
    editPending_ = false;
}

// Showing a kept entry changes the box too; only an editable one may be applied.
void TfrmMain::rtfMainChange(QObject*)
{
    if (rtfMain->isReadOnly())
        return;
    cmdApply->setEnabled(true);
    if (!rendering_)
        editPending_ = true;
}

void TfrmMain::rtfMainSelectionChange(QObject*)
{
    cmbColor->setEnabled(!rtfMain->isReadOnly() && rtfMain->textCursor().hasSelection());
}

void TfrmMain::cmbColorChange(QObject*)
{
    if (rtfMain->isReadOnly())
        return;
    const QTextCharFormat colour =
        colourFormatOfItem(cmbColor->itemText(cmbColor->currentIndex()), document_.game);
    // One edit block: the editor repaints once, and underline and italic stay.
    QTextCursor selection = rtfMain->textCursor();
    selection.beginEditBlock();
    selection.mergeCharFormat(colour);
    selection.endEditBlock();
    cmdApply->setEnabled(true);
    editPending_ = true;
}

void TfrmMain::UpdateRTF()
{
    const QScopedValueRollback rendering(rendering_, true);
    // A text of many thousand colours takes a moment to lay out.
    const BusyCursor busy;
    showStyledText(*rtfMain, RenderMarkup(memoChars(*memRAW), document_.game));
}

bool TfrmMain::UpdateRAW(const std::function<bool(const std::string& markup)>& accept)
{
    const StyledReading reading = readStyledText(*rtfMain->document());
    if (reading.foreign) {
        selectCharacters(*rtfMain, reading.foreign->position, reading.foreign->length);
        showMessageDialog(dialogs_, this, MessageIcon::Error,
                          QString::fromUtf8(ForeignCharacterMessage)
                              + QString::fromStdString(
                                  QuoteControls(reading.foreign->character.toStdString())));
        return false;
    }
    const CaptureResult capture = CaptureMarkup(reading.styled, document_.game);
    if (capture.invalid) {
        selectCharacters(*rtfMain, static_cast<int>(capture.invalid->position), 1);
        showMessageDialog(dialogs_, this, MessageIcon::Error,
                          QString::fromUtf8(InvalidPlaceholderMessage)
                              + QString::fromStdString(Windows1252ForMessage(capture.invalid->found)));
        return false;
    }
    // Stored through the map, the character would come back as another, or end the text.
    const std::size_t unstorable = textChars().firstUnstorable(capture.markup);
    if (unstorable != std::string::npos) {
        const char ch = capture.markup[unstorable];
        if (const int shown = shownPosition(reading.styled, ch); shown >= 0)
            selectCharacters(*rtfMain, shown, 1);
        showMessageDialog(dialogs_, this, MessageIcon::Error,
                          unstorableCharacterMessage()
                              + QString::fromStdString(Windows1252ForMessage(std::string(1, ch))));
        return false;
    }
    if (accept && !accept(capture.markup))
        return false;
    setMemoChars(*memRAW, capture.markup);
    UpdateRTF();
    return true;
}

} // namespace lexivane
