#pragma once

// Tests only: a main window on a temporary folder, a language file opened in it from
// (identifier, text) pairs, and the user's gestures on the editing controls.

#include "lang/entry_table.h"
#include "testing/test_gxt_bytes.h"
#include "testing/ui/scripted_dialogs.h"
#include "ui/main_window.h"
#include "ui/platform/interface_language.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <memory>

namespace lexivane::testing {

class EditorWindow {
public:
    // By default char.txt pairs display "ü" (252) with file byte 172 and "ä" (228) with 154.
    // The window starts in German, and a test that switched to English leaves German behind.
    explicit EditorWindow(const std::string& charMap = "252 172\r\n228 154\r\n")
    {
        if (!dir_.isValid())
            qFatal("no temporary folder");
        English = false;
        writeFile(QStringLiteral("char.txt"), charMap);
        window = std::make_unique<TfrmMain>(
            dialogs, std::vector<std::filesystem::path>{
                         QFile::encodeName(dir_.filePath(QStringLiteral("char.txt"))).toStdString()});
        window->show();
    }

    QString writeFile(const QString& name, const std::string& bytes) const
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture %s", qPrintable(name));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return dir_.filePath(name);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QDir folder() const { return QDir(dir_.path()); }

    QByteArray readFile(const QString& name) const
    {
        QFile file(dir_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens a file of these entries (texts in file bytes) and forgets the count message.
    void open(const GxtEntryList& entries) { openQuietly(QStringLiteral("open.gxt"), GxtBytes(entries)); }

    // Opens `fileName` through the open dialog, as the user would, keeping its messages.
    void openPath(const QString& fileName)
    {
        dialogs.answerFileDialog(fileName);
        window->cmdOpen->click();
    }

    // Writes `bytes` as `name` in the folder and opens that file as openPath does.
    void openBytes(const QString& name, const std::string& bytes) { openPath(writeFile(name, bytes)); }

    // Opens `bytes` as openBytes does and forgets the count message.
    void openQuietly(const QString& name, const std::string& bytes)
    {
        openBytes(name, bytes);
        dialogs.messages.clear();
    }

    // Saves under `name` in the folder through the save dialog, as the user would.
    void saveAs(const QString& name)
    {
        dialogs.answerFileDialog(path(name));
        window->cmdSave->click();
    }

    // The table of the window's document.
    EntryTable& table() const { return window->document().table(); }

    QStringList listedIds() const
    {
        QStringList ids;
        const QAbstractItemModel* model = window->lstID->model();
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->index(row, 0).data().toString();
        return ids;
    }

    const Message& lastMessage() const { return dialogs.messages.back().message; }

    // The user's click on item `row` of lstID.
    void click(int row)
    {
        IdListView& list = *window->lstID;
        const QModelIndex index = list.model()->index(row, 0);
        list.scrollTo(index);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
    }

    // The user's press on item `from` of lstID, dragged to item `to` and released there.
    void drag(int from, int to)
    {
        IdListView& list = *window->lstID;
        const auto centre = [&](int row) { return list.visualRect(list.model()->index(row, 0)).center(); };
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, centre(from));
        QTest::mouseMove(list.viewport(), centre(to));
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, centre(to));
    }

    // The user's pick of item `index` in the open colour list.
    void pickColour(int index)
    {
        QComboBox& box = *window->cmbColor;
        box.showPopup();
        QAbstractItemView& view = *box.view();
        const QRect item = view.visualRect(view.model()->index(index, 0));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, item.center());
    }

    void select(int start, int length)
    {
        QTextCursor cursor(window->rtfMain->document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        window->rtfMain->setTextCursor(cursor);
    }

    // Types `text` at the end of the editor, any characters a keyboard gives.
    void typeAtEnd(const QString& text)
    {
        window->rtfMain->moveCursor(QTextCursor::End);
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, window->rtfMain, Qt::Key_unknown, QString(ch), {});
    }

    QString memo() const { return window->memRAW->toPlainText(); }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& shown : dialogs.messages)
            texts << shown.message.text;
        return texts;
    }

    ~EditorWindow() { English = false; }
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmMain> window;

private:
    QTemporaryDir dir_;
};

} // namespace lexivane::testing
