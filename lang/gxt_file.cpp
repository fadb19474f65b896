/*
 * Moves language files between disk and entry table. Loading reads the file into an image, views
 * it, and copies the viewed entries into the table; saving passes a serializer to
 * ReplaceFileSafely. EntryCount stays 0 until a load has fully succeeded.
 */
#include "lang/gxt_file.h"

#include "lang/gxt_view.h"
#include "lang/replace_file.h"
#include "lang/runtime_error.h"
#include "lang/whole_file.h"

namespace lexivane {

GxtLoadResult LoadGxtFile(const std::filesystem::path& path, EntryTable& table)
{
    // A failed load must not leave the previous file's entries behind an emptied list.
    table.EntryCount = 0;
    const FileImage image(path, GxtMagic);
    return LoadGxtImage(path, image, table);
}

GxtLoadResult LoadGxtImage(const std::filesystem::path& path, const FileImage& image, EntryTable& table)
{
    // Also cleared here, for callers that bring their own image.
    table.EntryCount = 0;
    // Every failure shows in the view, before the table is touched.
    const GxtView view = NamingThePath(path.string(), [&image] { return ViewGxtImage(image); });

    GxtLoadResult result;
    result.fingerprint = FingerprintOf(image);
    if (view.refusal) {
        result.refusal = *view.refusal;
        result.refusal.path = path.string();
        return result;
    }
    // Entries start at slot 1, so three entries need four slots.
    table.Entries.reserveSlots(view.entries.size() + 1);
    std::size_t slot = 1;
    for (const GxtEntryView& entry : view.entries) {
        TData& data = table.Entries[slot++];
        data.ID = entry.id();
        result.wideUnits += DecodeKeptText(entry, data.Text, data.Units);
    }
    // Set last, so that an exception while copying leaves the table counted as empty.
    table.EntryCount = static_cast<std::int32_t>(view.entries.size());
    result.loaded = true;
    return result;
}

void SaveGxtFile(const std::filesystem::path& path, const EntryTable& table)
{
    // The sink callback refers to the caller's table, which must not change during the save.
    ReplaceFileSafely(
        path, [&table](const ByteSink& sink) { SerializeGxtTo(table, sink); }, PipeWithoutReader::Refuse);
}

} // namespace lexivane
