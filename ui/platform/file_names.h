#pragma once

// File names as the system has them: bytes, not always UTF-8 (`inv\xff.gxt`). Qt decodes a
// name through the local 8-bit decoding, which replaces each byte that is not UTF-8 with
// U+FFFD and cannot give it back. Here such a byte is kept as a lone surrogate U+DC80 to
// U+DCFF, which no UTF-8 name decodes to, so the name survives a QString unchanged.

#include <QString>

#include <filesystem>
#include <string_view>

namespace lexivane {

// The name's UTF-8 as its characters, every other byte as its stand-in.
QString fileNameFromBytes(std::string_view bytes);

// The bytes of a name from fileNameFromBytes, or of any other QString as UTF-8.
std::filesystem::path filePathOf(const QString& name);

} // namespace lexivane
