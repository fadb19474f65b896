/*
 * Renders a Markdown file in a window owned by another and sorts the links clicked in it.
 * showReadMe finds the window among the owner's direct children or makes it, then showFile loads
 * the text afresh.
 */
#include "ui/read_me_window.h"

#include "lang/whole_file.h"
#include "ui/platform/messages.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace lexivane {

ReadMeWindow::ReadMeWindow(Dialogs& dialogs, QWidget* owner)
    : QWidget(owner, Qt::Window), browser(new QTextBrowser(this)), dialogs_(dialogs)
{
    setWindowTitle(QStringLiteral("Lexivane – ReadMe"));
    browser->setAccessibleName(QStringLiteral("ReadMe"));
    // Within the ReadMe a link scrolls; one leading out goes to the desktop, asked as the
    // program's other links are.
    browser->setOpenLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // "#keys" has no path and scrolls; "other.md#keys" has one and is handed on.
        if (link.isRelative() && link.path().isEmpty())
            browser->scrollToAnchor(link.fragment());
        else
            openLinkOrShowIt(dialogs_, this, link);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(640, 560);
}

void ReadMeWindow::showFile(const std::filesystem::path& file)
{
    // Read before anything changes: if this throws, the text shown before stays.
    const std::string markdown = ReadWholeFile(file);
    // Pictures the ReadMe names are found beside it.
    browser->setSearchPaths({QFile::decodeName(file.parent_path().string().c_str())});
    browser->setMarkdown(QString::fromStdString(markdown));
    // An open window is already shown, so it takes the next two calls to bring it forward.
    show();
    raise();
    activateWindow();
}

void showReadMe(Dialogs& dialogs, QWidget& owner, const std::filesystem::path& file)
{
    auto* window = owner.findChild<ReadMeWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr)
        window = new ReadMeWindow(dialogs, &owner);
    window->showFile(file);
}

} // namespace lexivane
