#include "tools/output_file.h"

#include "lang/replace_file.h"
#include "tools/tool_io.h"

namespace lexivane {

namespace {

// The file behind "-", for telling whether it is the other operand.
std::string FileBehind(const std::string& operand, const char* standardStream)
{
    return operand == "-" ? standardStream : operand;
}

} // namespace

bool WriteOutput(const std::string& target, const std::string& source,
                 const std::function<void(const ByteSink&)>& produce)
{
    if (IsSameFile(FileBehind(source, "/dev/stdin"), FileBehind(target, "/dev/stdout"))) {
        ReportError(target, "is the same file as the input " + source + "; nothing written");
        return false;
    }
    // Another name of standard output ("/dev/stdout") is written as it is open, so that output
    // appended to a file (>>) keeps what the file holds.
    if (target == "-" || IsSameFile(target, "/dev/stdout")) {
        // Standard output stops taking pieces after its first failure, which it reports.
        bool written = true;
        produce([&written](std::string_view piece) { written = written && WriteStdout(piece); });
        return written;
    }
    try {
        ReplaceFileSafely(target, produce);
        return true;
    } catch (const std::exception& error) {
        ReportFailure(target, error);
        return false;
    }
}

} // namespace lexivane
