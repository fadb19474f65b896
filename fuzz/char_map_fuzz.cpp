// The char.txt load on arbitrary bytes: the map or a conversion error, never anything else.
// Properties: a CR without its LF reads as CR LF, and Ctrl-Z ends the file, so both
// variants of the input load to the same map with the same message.
//
// The loader reads only from a path, so each input goes through an in-memory file.

#include "fuzz/fuzz_check.h"
#include "lang/char_map.h"
#include "lang/runtime_error.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace lexivane;

namespace {

struct LoadOutcome {
    decltype(CharMap) map;
    std::string error; // empty when the whole file loaded
    bool operator==(const LoadOutcome&) const = default;
};

const std::string& MemoryFilePath()
{
    static const std::string path = [] {
        const int fd = memfd_create("char.txt", 0);
        FUZZ_CHECK(fd >= 0);
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return path;
}

LoadOutcome Load(std::string_view bytes)
{
    const std::string& path = MemoryFilePath();
    const int fd = std::stoi(path.substr(path.rfind('/') + 1));
    FUZZ_CHECK(ftruncate(fd, 0) == 0);
    FUZZ_CHECK(pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));

    CharMap = {};
    CharMap[0] = {1, 2}; // the load must empty the map first
    LoadOutcome outcome;
    try {
        LoadCharMap(path);
    } catch (const ConvertError& e) {
        // A field is at most three bytes of a line, which counts from 1.
        FUZZ_CHECK(e.field().size() <= 3 && e.line() >= 1 && e.line() <= CharMapPairs);
        outcome.error = e.field() + "@" + std::to_string(e.line());
    }
    outcome.map = CharMap;
    return outcome;
}

std::string WithFullLineEnds(std::string_view bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            out += '\n';
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LoadOutcome outcome = Load(bytes);

    std::string all(256, '\0');
    for (std::size_t b = 0; b < all.size(); ++b)
        all[b] = static_cast<char>(b);
    for (std::uint8_t direction : {MapToFile, MapToDisplay})
        FUZZ_CHECK(MapChars(all, direction).size() == all.size());

    const std::string ended = std::string(bytes) + '\x1a' + std::string(bytes);
    FUZZ_CHECK(Load(ended) == outcome);
    FUZZ_CHECK(Load(WithFullLineEnds(bytes)) == outcome);
    return 0;
}
