#include "lang/document.h"

namespace lexivane {

Document::Document()
{
    tables.emplace_back();
}

GxtLoadResult LoadDocument(const std::filesystem::path& path, Document& document)
{
    document.game = Game::III;
    // The one table keeps its slots: those above the new file's entries stay as they were.
    document.tables.resize(1);
    document.tables.front().name.clear();
    document.path.clear();
    document.markSaved();
    const GxtLoadResult result = LoadGxtFile(path, document.table());
    if (result.loaded)
        document.path = path;
    return result;
}

void SaveDocument(const std::filesystem::path& path, Document& document)
{
    SaveGxtFile(path, document.table());
    document.path = path;
    document.markSaved();
}

} // namespace lexivane
