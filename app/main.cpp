/*
 * Hands the command line to runLexivane and returns its result as the exit status.
 */
#include "ui/program_start.h"

int main(int argc, char** argv)
{
    return lexivane::runLexivane(argc, argv);
}
