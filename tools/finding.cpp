#include "tools/finding.h"

#include <nlohmann/json.hpp>

namespace lexivane {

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
            out += file;
        out += ": ";
        out += finding.detail;
        out += '\n';
        return;
    }
    // Ordered, so that every line names its fields in the same order as the help.
    nlohmann::ordered_json object;
    object["file"] = file;
    object["identifier"] = finding.identifier ? nlohmann::ordered_json(*finding.identifier) : nullptr;
    object["kind"] = finding.kind;
    object["detail"] = finding.detail;
    if (finding.table)
        object["table"] = *finding.table;
    // A file name is bytes; one that is not UTF-8 has its bad bytes replaced by U+FFFD.
    out += object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    out += '\n';
}

} // namespace lexivane
