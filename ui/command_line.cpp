/*
 * Sorts the raw arguments into those for Qt and the files to open, and turns the joined list into
 * a CommandLine that says start, print or fail. ProgramArguments makes the split; its arguments()
 * puts the files back behind a "--" in the form ParseCommandLine takes. AsksForTextOnly reads argv
 * directly and needs neither. The split keeps argv's own pointers, so argv must outlive it.
 */
#include "ui/command_line.h"

#include "lexivane/version.h"
#include "ui/platform/file_names.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace lexivane {

namespace {

bool namesAnExistingFile(const char* argument)
{
    // The error_code forms do not throw; a path that cannot be examined counts as no file.
    std::error_code ignored;
    const std::filesystem::path path(argument);
    return std::filesystem::exists(path, ignored) && !std::filesystem::is_directory(path, ignored);
}

} // namespace

ProgramArguments::ProgramArguments(int argc, char** argv)
{
    bool afterSeparator = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The program's own name at index 0 goes to Qt even though it names a file. The first "--"
        // is dropped and what follows is a file, existing or not. With an existing a.gxt,
        // "lexivane -v a.gxt" becomes {lexivane, -v} and {a.gxt}, and arguments() gives "lexivane
        // -v -- a.gxt".
        if (i > 0 && !afterSeparator && argument == "--")
            afterSeparator = true;
        else if (i > 0 && (afterSeparator || namesAnExistingFile(argv[i])))
            files_.push_back(argv[i]);
        else
            qtArgv_.push_back(argv[i]);
    }
    qtArgc_ = static_cast<int>(qtArgv_.size());
    // The closing null that an argv has; qtArgc_ is taken before it and does not count it.
    qtArgv_.push_back(nullptr);
}

QStringList ProgramArguments::arguments() const
{
    QStringList arguments;
    for (int i = 0; i < qtArgc_; ++i)
        arguments << fileNameFromBytes(qtArgv_[static_cast<std::size_t>(i)]);
    // Behind the separator the parser takes even a name such as "-v" for a file and not for an
    // option.
    if (!files_.empty())
        arguments << QStringLiteral("--");
    for (const char* file : files_)
        arguments << fileNameFromBytes(file);
    return arguments;
}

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
    parser.setApplicationDescription(QStringLiteral("Editor for the language files (.gxt) of GTA III."));
    // Qt's own help option would also offer --help-all, whose Qt options only an application
    // with a window system could list.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The language file to open after start-up."),
                                 QStringLiteral("[FILE]"));

    const QString tryHelp =
        QStringLiteral("\nTry '%1 --help'.\n")
            .arg(arguments.isEmpty() ? QStringLiteral("lexivane") : QFileInfo(arguments.first()).fileName());
    // parse only reports, where process would end the program itself. An unknown option fails even
    // next to --help, as this comes first.
    if (!parser.parse(arguments))
        return {CommandLine::Action::Fail, parser.errorText() + tryHelp, {}};
    if (parser.isSet(help))
        return {CommandLine::Action::Print, parser.helpText(), {}};
    // The name and version printed here are those NameApplication sets, so it has to run earlier.
    if (parser.isSet(version)) {
        return {CommandLine::Action::Print,
                QCoreApplication::applicationName() + QLatin1Char(' ')
                    + QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                {}};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return {CommandLine::Action::Fail, QStringLiteral("Only one FILE can be opened.") + tryHelp, {}};
    if (files.isEmpty())
        return {CommandLine::Action::Start, {}, {}};
    // Made absolute as bytes: Qt's own file names would lose a byte that is not UTF-8.
    std::error_code ignored;
    // lexically_normal works on the text alone: "/a/../b.gxt" becomes "/b.gxt" without a look at
    // the disk or at links.
    const std::filesystem::path absolute =
        std::filesystem::absolute(filePathOf(files.first()), ignored).lexically_normal();
    return {CommandLine::Action::Start, {}, fileNameFromBytes(absolute.native())};
}

bool AsksForTextOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            return false;
        // Whole arguments are compared with the spellings ParseCommandLine knows for help and
        // version; a spelling added there is needed here too.
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

} // namespace lexivane
