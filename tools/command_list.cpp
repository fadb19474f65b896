/*
 * Prints the identifiers of each input file, one a line. A file of tables is handed to
 * ListTableFile; the entries of another file are walked here in the order of view.entries.
 */
#include "tools/commands.h"

#include "tools/each_file.h"
#include "tools/gxt_input.h"
#include "tools/table_commands.h"
#include "tools/text_form.h"

namespace lexivane {

int RunList(const Invocation& invocation)
{
    return RunForEachFile(invocation.operands, true,
                          [&invocation](const std::string& file, std::string& out) {
                              InputFile input;
                              // A file that cannot be viewed gives its own failure status before
                              // anything is added to out.
                              if (!ViewInputFile(file, input, invocation))
                                  return ExitFailure;
                              if (input.tables) {
                                  ListTableFile(*input.tables, out);
                                  return ExitSuccess;
                              }
                              // Nothing is merged here, so a key given twice takes two lines.
                              for (const GxtEntryView& entry : input.view.entries) {
                                  // Escaped, so that an identifier with a line break still takes one line.
                                  AppendTextFormField(out, entry.id());
                                  out.push_back('\n');
                              }
                              return ExitSuccess;
                          });
}

} // namespace lexivane
