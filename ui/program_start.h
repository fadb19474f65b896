#pragma once

namespace lexivane {

// Starts the editor and runs it until its main window is closed; returns the exit code.
int runLexivane(int argc, char** argv);

} // namespace lexivane
