#include "lang/gxt_file.h"

#include "lang/entry_table.h"
#include "lang/whole_file.h"

namespace lexivane {

GxtLoadResult LoadGxtFile(const std::filesystem::path& path, std::vector<std::string>& idList)
{
    // A failed load must not leave the previous file's entries behind an emptied list.
    EntryCount = 0;
    ParsedGxt parsed = ParseGxt(FileImage(path).bytes());

    GxtLoadResult result;
    if (!parsed.refusal.empty()) {
        result.refusal = std::move(parsed.refusal);
        return result;
    }
    idList.reserve(idList.size() + parsed.entries.size());
    std::size_t slot = 1;
    for (ParsedEntry& entry : parsed.entries) {
        idList.push_back(entry.ID);
        Entries[slot].ID = std::move(entry.ID);
        Entries[slot].Text = std::move(entry.Text);
        result.wideUnits += entry.wideUnits;
        ++slot;
    }
    EntryCount = static_cast<std::int32_t>(parsed.entries.size());
    result.loaded = true;
    return result;
}

void SaveGxtFile(const std::filesystem::path& path)
{
    ReplaceFileSafely(path, [](const ByteSink& sink) { SerializeGxtTo(sink); });
}

} // namespace lexivane
