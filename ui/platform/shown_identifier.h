#pragma once

// An identifier as the list shows it: visible whatever bytes it holds.

#include <QString>
#include <QVariant>

#include <string_view>

namespace lexivane {

// `id` with what would not show written as the text form writes it: \t, \n, \r, \xhh for the
// other control characters, DEL and the codes Windows-1252 leaves undefined, a blank at either
// end as \x20 and the backslash doubled, so that no escape reads as the characters themselves.
// An empty identifier is "" (two quotation marks). The stored identifier never changes.
QString ShownIdentifier(std::string_view id);

// Whether ShownIdentifier spells `id` otherwise than as its characters.
bool IsShownSpelled(std::string_view id);

// A list's or table's cell of `id` for `role`: ShownIdentifier's text, and a spelled one in the
// placeholder colour, so that it does not look like a name of its own. Nothing for other roles.
QVariant ShownIdentifierCell(std::string_view id, int role);

} // namespace lexivane
