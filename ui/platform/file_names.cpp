/*
 * Carries file names from bytes to QString and back without loss. fileNameFromBytes decodes what
 * is valid UTF-8 and turns each remaining byte into a lone surrogate; filePathOf turns those back
 * into single bytes and writes the rest as UTF-8.
 */
#include "ui/platform/file_names.h"

#include "lang/windows1252.h"

#include <string>

namespace lexivane {
namespace {

constexpr char16_t FirstStandIn = 0xDC80;
constexpr char16_t LastStandIn = 0xDCFF;

} // namespace

QString fileNameFromBytes(std::string_view bytes)
{
    QString name;
    name.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (byte < 0x80) {
            name.append(QChar(byte));
            ++pos;
            continue;
        }
        // On success `pos` has already moved past the sequence. On failure one byte is taken, and
        // decoding starts afresh at the next.
        const char32_t codePoint = DecodeUtf8(bytes, pos);
        if (codePoint == NoCodePoint) {
            name.append(QChar(static_cast<char16_t>(FirstStandIn - 0x80 + byte)));
            ++pos;
        } else {
            name.append(QString::fromUcs4(&codePoint, 1));
        }
    }
    return name;
}

std::filesystem::path filePathOf(const QString& name)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(name.size()));
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (unit >= FirstStandIn && unit <= LastStandIn) {
            bytes.push_back(static_cast<char>(unit - FirstStandIn + 0x80));
            continue;
        }
        // Any other character as UTF-8, a pair of surrogates whole.
        const qsizetype length =
            name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate() ? 2 : 1;
        bytes += name.mid(i, length).toStdString();
        i += length - 1;
    }
    return bytes;
}

} // namespace lexivane
