#pragma once

// How a translators' format names an entry: its key in the text form's notation. The one
// place that says it, so that a file of tables can name the table there too.

#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

// The entry's name in a PO message context or a CSV key column.
std::string MessageContext(std::string_view key);

// The key a message context names, in `key`; the reason when it names none.
std::optional<std::string> KeyOfContext(std::string_view context, std::string& key);

} // namespace lexivane
