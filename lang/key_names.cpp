/*
 * Reads a list of names into a map from hash to name, then uses that map to fill in table entries
 * that carry only a hash. Lines are trimmed before they are tested, so an indented # still starts
 * a comment. The first name for a hash stays in the map.
 */
#include "lang/key_names.h"

#include "lang/key_hash.h"

namespace lexivane {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

} // namespace

KeyNames ParseKeyNames(std::string_view text)
{
    KeyNames names;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view name = Trimmed(text.substr(from, end - from));
        // Without a final LF, end is the text's size, and this puts from past it and ends the
        // loop.
        from = end + 1;
        if (name.empty() || name.front() == '#')
            continue;
        const std::uint32_t hash = KeyHash(name);
        const auto [at, isNew] = names.byHash.try_emplace(hash, name);
        // The same name listed twice is no clash; a different spelling with the same hash is.
        if (!isNew && at->second != name)
            names.clashes.push_back({at->second, std::string(name), hash});
    }
    return names;
}

std::size_t NameHashedKeys(TableFile& file, const KeyNames& names)
{
    std::size_t named = 0;
    for (TableFileTable& table : file.tables) {
        for (TableFileEntry& entry : table.entries) {
            if (!entry.hash || !entry.key.empty())
                continue;
            if (const auto found = names.byHash.find(*entry.hash); found != names.byHash.end()) {
                entry.key = found->second;
                ++named;
            }
        }
    }
    return named;
}

} // namespace lexivane
