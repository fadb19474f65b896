/*
 * Turns an identifier's Windows-1252 bytes into visible text for a list cell. ShowsAsItIs judges
 * each byte for both the text and the spelled flag, so the placeholder colour and the escapes
 * agree.
 */
#include "ui/platform/shown_identifier.h"

#include "lang/message_text.h"
#include "lang/windows1252.h"

#include <QGuiApplication>
#include <QPalette>

#include <string>

namespace lexivane {

namespace {

bool ShowsAsItIs(std::string_view id, std::size_t i)
{
    // Where char is signed, 0xC4 would be negative without the cast and count as a control
    // character.
    const auto byte = static_cast<unsigned char>(id[i]);
    if (byte < 32 || byte == 127 || byte == '\\' || Windows1252ToCodePoint(byte) == NoCodePoint)
        return false;
    // A blank shows between other characters, as in "a b"; in " a" it is escaped, and a lone blank
    // is at both ends.
    return byte != ' ' || (i != 0 && i + 1 != id.size());
}

} // namespace

bool IsShownSpelled(std::string_view id)
{
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (!ShowsAsItIs(id, i))
            return true;
    }
    return id.empty();
}

QString ShownIdentifier(std::string_view id)
{
    if (id.empty())
        return QStringLiteral("\"\"");
    std::string shown;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const auto byte = static_cast<unsigned char>(id[i]);
        if (ShowsAsItIs(id, i)) {
            AppendWindows1252Char(shown, byte);
            continue;
        }
        switch (byte) {
        case '\\': shown += "\\\\"; break;
        case '\t': shown += "\\t"; break;
        case '\n': shown += "\\n"; break;
        case '\r': shown += "\\r"; break;
        default: AppendByteEscape(shown, byte); break;
        }
    }
    return QString::fromStdString(shown);
}

QVariant ShownIdentifierCell(std::string_view id, int role)
{
    if (role == Qt::DisplayRole)
        return ShownIdentifier(id);
    if (role == Qt::ForegroundRole && IsShownSpelled(id))
        return QGuiApplication::palette().brush(QPalette::PlaceholderText);
    return {};
}

} // namespace lexivane
