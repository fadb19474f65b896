/*
 * Prints each name given with its key hash, tab-separated. The lines gather in one string that is
 * written after the last name, so a single refused name means no output at all.
 */
#include "tools/commands.h"

#include "lang/key_hash.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

namespace lexivane {

int RunHash(const Invocation& invocation)
{
    std::string out;
    for (const std::string& operand : invocation.operands) {
        std::string name;
        if (const auto reason = DecodeTextFormField(operand, name)) {
            ReportUsage("name: " + *reason, "hash");
            return ExitFailure;
        }
        // The game's text look-up refuses these, so no hash of theirs is ever asked for.
        if (name.empty() || name.front() == ' ') {
            ReportUsage("name \"" + operand
                            + "\": empty or starting with a space, which the game never looks up",
                        "hash");
            return ExitFailure;
        }
        // The decoded name is spelled as a text form field again, so that its special characters
        // cannot break the line.
        AppendTextFormField(out, name);
        out += '\t' + HashSpelling(KeyHash(name)) + '\n';
    }
    return WriteStdout(out) ? ExitSuccess : ExitFailure;
}

} // namespace lexivane
