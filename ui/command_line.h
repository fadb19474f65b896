#pragma once

// The editor's command line: `lexivane [FILE]`, `--help` and `--version`.

#include <QString>
#include <QStringList>

#include <vector>

namespace lexivane {

struct CommandLine {
    enum class Action { Start, Print, Fail };
    Action action = Action::Start;
    QString output; // Print: the help or the version; Fail: the error and how to get help
    QString file;   // Start: the file to open after start-up, absolute; empty for none
};

// The program's arguments, split before the application object takes Qt's own options
// (-reverse, -style S and the like) out of them: each one after "--", and each one that names
// an existing file, is a file, which Qt never sees.
class ProgramArguments {
public:
    ProgramArguments(int argc, char** argv);
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    // For the application object, which keeps them and takes its options out.
    int& qtArgc() { return qtArgc_; }
    char** qtArgv() { return qtArgv_.data(); }

    // What the application left (the program's name first), then "--" and the files; every
    // argument as the system has it (see file_names.h).
    QStringList arguments() const;

private:
    int qtArgc_ = 0;
    std::vector<char*> qtArgv_; // ends in a null pointer, as argv does
    std::vector<const char*> files_;
};

// The application's name and version, which the help and the version show.
void NameApplication();

// Reads the arguments (the program's name first) that Qt's own options have been taken
// from; a FILE may be a name from fileNameFromBytes. Needs an application object, whose name and version the
// help and version show.
CommandLine ParseCommandLine(const QStringList& arguments);

// Whether the arguments ask only for a text, so that no window system is needed.
bool AsksForTextOnly(int argc, char** argv);

} // namespace lexivane
