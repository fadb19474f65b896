/*
 * Runs one command over several files in turn, writing each file's lines before the next file
 * starts and keeping the highest exit code; a failed write to standard output ends the run at
 * once.
 */
#include "tools/each_file.h"

#include "lang/message_text.h"
#include "tools/invocation.h"
#include "tools/tool_io.h"

#include <algorithm>

namespace lexivane {

namespace {

// A name's control characters would reach the terminal as themselves.
std::string PrefixLines(const std::string& file, const std::string& lines)
{
    const std::string prefix = QuoteControls(file);
    std::string out;
    std::size_t start = 0;
    while (start < lines.size()) {
        // Without a final newline find gives npos, and min takes the last index instead: "a\nb"
        // becomes two prefixed lines, the second still without a newline.
        const std::size_t end = std::min(lines.find('\n', start), lines.size() - 1);
        out += prefix;
        out += ':';
        out.append(lines, start, end + 1 - start);
        start = end + 1;
    }
    return out;
}

} // namespace

int RunForEachFile(std::span<const std::string> files, bool prefixLines, const OneFile& one)
{
    const bool prefixed = prefixLines && files.size() > 1;
    int worst = ExitSuccess;
    std::string out;
    for (const std::string& file : files) {
        out.clear();
        worst = std::max(worst, one(file, out));
        if (!WriteStdout(prefixed ? PrefixLines(file, out) : out))
            return ExitFailure;
    }
    return worst;
}

} // namespace lexivane
