/*
 * Formats the tool's messages for standard error and writes its output to standard output. The
 * failure and refusal reporters choose the wording in the message language and pass it to
 * ReportError, which builds one complete line and writes it in a single call.
 */
#include "tools/tool_io.h"

#include "lang/message_text.h"
#include "lang/runtime_error.h"
#include "tools/error_words.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lexivane {

void ReportError(std::string_view file, std::string_view message)
{
    std::string text(file);
    text += ": ";
    // A run of CRs gives one blank: "a\r\rb" becomes "a b".
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] != '\r')
            text.push_back(message[i]);
        else if (i == 0 || message[i - 1] != '\r')
            text.push_back(' ');
    }
    std::string line(ToolName);
    line += ": ";
    // Quoting comes after the CRs are replaced, or they would appear as escapes, and before the LF
    // is added, which must stay raw.
    line += QuoteControls(text);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void ReportFailure(std::string_view file, const std::exception& error)
{
    const ToolLanguage language = MessageLanguage();
    if (const auto* inOut = dynamic_cast<const InOutError*>(&error))
        ReportError(file, FileErrorWords(inOut->error(), language));
    else if (const auto* convert = dynamic_cast<const ConvertError*>(&error))
        ReportError(file, ConvertWords(*convert, language));
    else
        ReportError(file, error.what());
}

void ReportRefusal(std::string_view file, const FileError& refusal)
{
    ReportError(file, RefusalWords(refusal, MessageLanguage()));
}

void ReportUsage(std::string_view message, std::string_view command)
{
    std::string text(ToolName);
    text += ": ";
    text += QuoteControls(message);
    text += "\nTry '";
    text += ToolName;
    if (!command.empty()) {
        text += ' ';
        text += command;
    }
    text += " --help'.\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

bool WriteStdout(std::string_view bytes)
{
    // Output is buffered, so a write error may only show when it is flushed.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0)
        return true;
    ReportError("standard output", std::strerror(errno));
    return false;
}

} // namespace lexivane
