#include "tools/finding.h"

#include "lang/message_text.h"
#include "lang/windows1252.h"

#include <nlohmann/json.hpp>

namespace lexivane {
namespace {

bool IsUtf8(std::string_view bytes)
{
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80)
            ++pos;
        else if (DecodeUtf8(bytes, pos) == NoCodePoint)
            return false;
    }
    return true;
}

std::string Hex(std::string_view bytes)
{
    constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        hex.push_back(digits[static_cast<unsigned char>(c) >> 4]);
        hex.push_back(digits[static_cast<unsigned char>(c) & 15]);
    }
    return hex;
}

} // namespace

void AppendFinding(std::string& out, std::string_view file, const Finding& finding, FindingFormat format)
{
    if (format == FindingFormat::Text) {
        if (finding.table) {
            out += *finding.table;
            if (finding.identifier)
                out += '\t';
        }
        if (finding.identifier)
            out += *finding.identifier;
        else if (!finding.table)
            out += QuoteControls(file);
        out += ": ";
        out += finding.detail;
        out += '\n';
        return;
    }
    // Ordered, so that every line names its fields in the same order as the help.
    nlohmann::ordered_json object;
    object["file"] = file;
    // A name that is not UTF-8 has its bad bytes replaced in "file"; its bytes are given too.
    if (!IsUtf8(file))
        object["file_bytes"] = Hex(file);
    object["identifier"] = finding.identifier ? nlohmann::ordered_json(*finding.identifier) : nullptr;
    object["kind"] = finding.kind;
    object["detail"] = finding.detail;
    if (finding.table)
        object["table"] = *finding.table;
    out += object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    out += '\n';
}

} // namespace lexivane
