/*
 * Builds the tool's messages in English or German. MessageLanguage reads the choice from the
 * environment; the functions that word an error take it as a parameter and keep no state.
 * FileErrorWords joins a headline, either the run time's words or a numbered I/O error, with a
 * reason in brackets if there is one. RefusalWords frames a refused language file, falling back on
 * the same headline, while conversion errors and character map warnings are worded on their own.
 */
#include "tools/error_words.h"

#include "lang/file_error_words.h"
#include "lang/message_text.h"
#include "lang/runtime_error.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace lexivane {

namespace {

std::string Number(std::uint64_t value)
{
    return std::to_string(value);
}

std::string TooLargeWords(const FileError& error, ToolLanguage language)
{
    if (language == ToolLanguage::German)
        return "Datei zu groß: " + Number(error.size) + " Bytes (höchstens " + Number(error.limit) + ")";
    return "file too large: " + Number(error.size) + " bytes (at most " + Number(error.limit) + ")";
}

std::string In(ToolLanguage language, BilingualWords words)
{
    return language == ToolLanguage::German ? words.german : words.english;
}

// The run time's message, in German as the window has it.
std::string Headline(const FileError& error, ToolLanguage language)
{
    // These words contain the error's size and limit, so they are put together from numbers rather
    // than taken from a fixed pair.
    if (error.kind == FileErrorKind::TooLarge)
        return TooLargeWords(error, language);
    // A code without words of its own falls through to its bare number, as in "I/O error 100".
    if (const auto words = RunTimeWords(error))
        return In(language, *words);
    return In(language, {"I/O error ", "E/A-Fehler "}) + std::to_string(error.code);
}

std::string Reason(const FileError& error, ToolLanguage language)
{
    if (const auto words = ReasonWords(error))
        return In(language, *words);
    // The system's text is used only when ReasonWords has nothing. Without the test for 0 the
    // brackets would hold the system's words for no error at all.
    if (error.kind == FileErrorKind::System && error.systemError != 0)
        return std::generic_category().message(error.systemError);
    return {};
}

bool SetAndNotEmpty(const char* value)
{
    return value != nullptr && *value != '\0';
}

} // namespace

ToolLanguage LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : {lcAll, lcMessages, lang}) {
        // The first variable with a value decides, German or not: LC_ALL=C with LANG=de_DE gives
        // English. The test for "de" takes de_AT and de_CH.UTF-8 too.
        if (SetAndNotEmpty(value))
            return std::string_view(value).starts_with("de") ? ToolLanguage::German : ToolLanguage::English;
    }
    return ToolLanguage::English;
}

ToolLanguage MessageLanguage()
{
    return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string FileErrorWords(const FileError& error, ToolLanguage language)
{
    std::string words = Headline(error, language);
    const std::string reason = Reason(error, language);
    // An empty reason must not leave a pair of empty brackets behind the headline.
    if (!reason.empty())
        words += " (" + reason + ")";
    return words;
}

std::string RefusalWords(const FileError& refusal, ToolLanguage language)
{
    std::string why;
    switch (refusal.kind) {
    case FileErrorKind::NotALanguageFile:
        why = refusal.block + In(language, {" not found", " nicht gefunden"});
        break;
    case FileErrorKind::TooManyEntries:
        why = In(language, {"too many entries: ", "Zu viele Einträge: "}) + Number(refusal.size)
              + In(language, {" (at most ", " (höchstens "}) + Number(refusal.limit) + ")";
        break;
    default: why = Headline(refusal, language); break;
    }
    // The German sentence closes with an exclamation mark, so block TKEY gives "Ungültige
    // Sprachdatei! TKEY nicht gefunden!".
    if (language == ToolLanguage::German)
        return "Ungültige Sprachdatei! " + why + "!";
    return "not a language file: " + why;
}

std::string ConvertWords(const ConvertError& error, ToolLanguage language)
{
    std::string words;
    // A line of 0 means that the place is not known; the message then starts with the quoted
    // field.
    if (error.line() > 0)
        words = In(language, {"line ", "Zeile "}) + std::to_string(error.line()) + ": ";
    // Appended piece by piece: GCC 12 misreads a chain of operator+ on strings in Release.
    words += "'";
    words += Windows1252ForMessage(error.field());
    words += "'";
    words += In(language, {" is not a valid number", " ist kein gültiger Integerwert"});
    return words;
}

std::string CharMapWarningWords(const CharMapWarning& warning, ToolLanguage language)
{
    const std::string line = std::to_string(warning.line);
    switch (warning.kind) {
    case CharMapWarning::Kind::NotAByte:
        if (language == ToolLanguage::German)
            return "Warnung: Zeile " + line + ": " + std::to_string(warning.value)
                   + " ist kein Byte (0 bis 255); es zählen nur die unteren 8 Bits";
        return "warning: line " + line + ": " + std::to_string(warning.value)
               + " is not a byte (0 to 255); only its lowest 8 bits count";
    case CharMapWarning::Kind::LineIgnored:
        if (language == ToolLanguage::German)
            return "Warnung: Zeile " + line + " und die folgenden bleiben unbeachtet: nur die ersten "
                   + std::to_string(CharMapPairs) + " Zeilen werden gelesen";
        return "warning: line " + line + " and those after it are ignored: only the first "
               + std::to_string(CharMapPairs) + " lines are read";
    }
    // Reached only by a value outside the two kinds. The switch has no default, so a compiler can
    // warn when a new kind is not handled.
    return {};
}

} // namespace lexivane
