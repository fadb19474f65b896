#include "lang/gxt_file.h"

#include "lang/entry_table.h"
#include "lang/gxt_view.h"
#include "lang/replace_file.h"
#include "lang/runtime_error.h"
#include "lang/whole_file.h"

namespace lexivane {

GxtLoadResult LoadGxtFile(const std::filesystem::path& path, std::vector<std::string>& idList)
{
    // A failed load must not leave the previous file's entries behind an emptied list.
    EntryCount = 0;
    const FileImage image(path, GxtMagic);
    // Every failure shows in the view, before the table is touched.
    const GxtView view = NamingThePath(path.string(), [&image] { return ViewGxtImage(image); });

    GxtLoadResult result;
    if (view.refusal) {
        result.refusal = *view.refusal;
        result.refusal.path = path.string();
        return result;
    }
    idList.reserve(idList.size() + view.entries.size());
    std::size_t slot = 1;
    for (const GxtEntryView& entry : view.entries) {
        TData& data = Entries[slot++];
        data.ID = entry.id();
        result.wideUnits += DecodeKeptText(entry, data.Text, data.Units);
        idList.push_back(data.ID);
    }
    EntryCount = static_cast<std::int32_t>(view.entries.size());
    result.loaded = true;
    return result;
}

void SaveGxtFile(const std::filesystem::path& path)
{
    ReplaceFileSafely(path, [](const ByteSink& sink) { SerializeGxtTo(sink); }, PipeWithoutReader::Refuse);
}

} // namespace lexivane
