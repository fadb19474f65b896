#pragma once

// San Andreas stores no keys, only a hash of each: CRC-32 (reflected, 0xEDB88320, started at
// 0xFFFFFFFF) of the key's characters upper-cased, without the final inversion.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

std::uint32_t KeyHash(std::string_view name);

// "0x" and 8 upper-case hex digits, as a key without a known name is shown and written.
std::string HashSpelling(std::uint32_t hash);
// The same spelling at the end of `out`.
void AppendHashSpelling(std::string& out, std::uint32_t hash);
// The same spelling's HashSpellingSize bytes written at `at`; returns their end.
inline constexpr std::size_t HashSpellingSize = 10;
char* PutHashSpelling(char* at, std::uint32_t hash);

// The hash a spelling "0x" + 8 hex digits (either case) stands for; none for anything else.
std::optional<std::uint32_t> HashOfSpelling(std::string_view spelled);

// The hash an identifier stands for: the one it spells as 0xHASH, else its name's.
std::uint32_t HashOfIdentifier(std::string_view id);

} // namespace lexivane
