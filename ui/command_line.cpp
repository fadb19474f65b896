#include "ui/command_line.h"

#include "lexivane/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <string_view>

namespace lexivane {

void NameApplication()
{
    // The title of message boxes is ApplicationTitle; Qt's display name is left unset, since
    // Qt would append it to every window caption.
    QCoreApplication::setApplicationName(QStringLiteral("Lexivane"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
}

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Editor for the language files (.gxt) of GTA III."));
    // Qt's own help option would also offer --help-all, whose Qt options only an application
    // with a window system could list.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The language file to open after start-up."),
                                 QStringLiteral("[FILE]"));

    const QString tryHelp = QStringLiteral("\nTry '%1 --help'.\n")
                                .arg(arguments.isEmpty() ? QStringLiteral("lexivane")
                                                         : QFileInfo(arguments.first()).fileName());
    if (!parser.parse(arguments))
        return {CommandLine::Action::Fail, parser.errorText() + tryHelp, {}};
    if (parser.isSet(help))
        return {CommandLine::Action::Print, parser.helpText(), {}};
    if (parser.isSet(version)) {
        return {CommandLine::Action::Print,
                QCoreApplication::applicationName() + QLatin1Char(' ')
                    + QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                {}};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return {CommandLine::Action::Fail, QStringLiteral("Only one FILE can be opened.") + tryHelp, {}};
    return {CommandLine::Action::Start, {},
            files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath()};
}

bool AsksForTextOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            return false;
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

} // namespace lexivane
