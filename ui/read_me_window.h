#pragma once

// F1's window: the ReadMe with its Markdown rendered, inside the program, so that no outside
// viewer is needed. It is not modal: the user reads it beside the editor.

#include "ui/platform/dialogs.h"

#include <QWidget>

#include <filesystem>

class QTextBrowser;

namespace lexivane {

class ReadMeWindow final : public QWidget {
    Q_OBJECT

public:
    // Links leading out of the ReadMe open through `dialogs`.
    ReadMeWindow(Dialogs& dialogs, QWidget* owner);

    // Reads `file` anew, shows it and brings the window to the front. Throws InOutError when
    // the file cannot be read.
    void showFile(const std::filesystem::path& file);

    QTextBrowser* browser;

private:
    Dialogs& dialogs_;
};

// Shows `file` in the ReadMe window of `owner`, made at the first call and kept for the next.
void showReadMe(Dialogs& dialogs, QWidget& owner, const std::filesystem::path& file);

} // namespace lexivane
