/*
 * Spells entry names for PO contexts and CSV columns and reads them back. Writers append each part
 * in the text form's notation; readers decode into the caller's strings and return a reason on
 * failure or nullopt on success. A name with a table is split at the first ':', which works
 * because TableContext leaves no bare ':' in the table's part. Lengths are checked after decoding,
 * so the limits count the name's own bytes and not its escapes.
 */
#include "tools/message_context.h"

#include "lang/table_file.h"
#include "tools/table_text_form.h"
#include "tools/text_form.h"

namespace lexivane {

std::string MessageContext(std::string_view key)
{
    std::string context;
    AppendTextFormField(context, key);
    return context;
}

std::optional<std::string> KeyOfContext(std::string_view context, std::string& key)
{
    if (auto reason = DecodeTextFormField(context, key))
        return "key: " + *reason;
    if (key.size() > TextFormMaxIdentifier)
        return "key longer than 8 bytes (" + std::to_string(key.size()) + ")";
    return std::nullopt;
}

std::string TableContext(std::string_view table)
{
    std::string spelled;
    AppendTextFormField(spelled, table);
    // The first ':' ends the table's name.
    std::string context;
    // Runs on the spelled name, because the text form leaves ':' as it is; replacing it earlier
    // would hand the new backslash to the escaping. X:Y becomes X\x3AY.
    for (const char c : spelled) {
        if (c == ':')
            context += "\\x3A";
        else
            context.push_back(c);
    }
    return context;
}

std::string MessageContext(std::string_view table, std::string_view key)
{
    std::string context = TableContext(table);
    context.push_back(':');
    AppendTextFormField(context, key);
    return context;
}

std::optional<std::string> TableOfContext(std::string_view context, std::string& table)
{
    if (auto reason = DecodeTextFormField(context, table))
        return "table: " + *reason;
    if (table.size() > MaxNameLength)
        return "table name longer than " + std::to_string(MaxNameLength) + " bytes ("
               + std::to_string(table.size()) + ")";
    return std::nullopt;
}

std::optional<std::string> TableKeyOfField(std::string_view field, std::string& key)
{
    if (auto reason = DecodeTextFormField(field, key))
        return "key: " + *reason;
    if (key.size() > MaxNameLength)
        return "key longer than " + std::to_string(MaxNameLength) + " bytes (" + std::to_string(key.size())
               + ")";
    return std::nullopt;
}

std::optional<std::string> TableKeyOfContext(std::string_view context, std::string& table, std::string& key)
{
    // Only the first ':' separates: M:A:B gives table M and key A:B, and :K gives an empty table
    // name.
    const std::size_t colon = context.find(':');
    if (colon == std::string_view::npos)
        return "not TABLE:KEY";
    if (auto reason = TableOfContext(context.substr(0, colon), table))
        return reason;
    return TableKeyOfField(context.substr(colon + 1), key);
}

std::string HashedMessageContext(std::string_view table, const TableFileEntry& entry)
{
    std::string context = TableContext(table);
    context.push_back(':');
    AppendHashedKey(context, entry);
    return context;
}

std::optional<std::string> TableHashedKeyOfContext(std::string_view context, std::string& table,
                                                   TableFileEntry& entry)
{
    const std::size_t colon = context.find(':');
    if (colon == std::string_view::npos)
        return "not TABLE:KEY";
    // The table is judged first, so when both parts are bad the reason is the table's.
    if (auto reason = TableOfContext(context.substr(0, colon), table))
        return reason;
    return ReadHashedKey(context.substr(colon + 1), entry);
}

} // namespace lexivane
