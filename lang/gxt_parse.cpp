/*
 * Turns the bytes of a language file into decoded entries: ViewGxt reads the structure, then
 * ParseGxtView decodes each identifier and text in key order.
 */
#include "lang/gxt_file.h"
#include "lang/gxt_view.h"

namespace lexivane {

ParsedGxt ParseGxt(std::string_view bytes)
{
    return ParseGxtView(ViewGxt(bytes));
}

ParsedGxt ParseGxtView(const GxtView& view)
{
    ParsedGxt result;
    result.refusal = view.refusal;
    result.dataSize = view.dataSize;
    result.dataNeeded = view.dataNeeded;
    result.entries.resize(view.entries.size());
    for (std::size_t k = 0; k < view.entries.size(); ++k) {
        const GxtEntryView& from = view.entries[k];
        ParsedEntry& entry = result.entries[k];
        entry.ID = from.id();
        entry.idHasHiddenBytes = from.idHasHiddenBytes;
        // Fills Text and units through its reference arguments and returns the count of units
        // above 255.
        entry.wideUnits = DecodeKeptText(from, entry.Text, entry.units);
    }
    return result;
}

} // namespace lexivane
