#pragma once

// The editor's command line: `lexivane [FILE]`, `--help` and `--version`.

#include <QString>
#include <QStringList>

namespace lexivane {

struct CommandLine {
    enum class Action { Start, Print, Fail };
    Action action = Action::Start;
    QString output;  // Print: the help or the version; Fail: the error and how to get help
    QString file;    // Start: the file to open after start-up, absolute; empty for none
};

// The application's name and version, which the help and the version show.
void NameApplication();

// Reads the arguments (the program's name first) that Qt's own options have been taken
// from. Needs an application object, whose name and version the help and version show.
CommandLine ParseCommandLine(const QStringList& arguments);

// Whether the arguments ask only for a text, so that no window system is needed.
bool AsksForTextOnly(int argc, char** argv);

} // namespace lexivane
