/*
 * Byte-wise search and capitals, independent of locale and encoding.
 */
#include "ui/text_search.h"

namespace lexivane {

int FindPos(std::string_view pattern, std::string_view text)
{
    const std::size_t found = text.find(pattern);
    // npos is sorted out before the cast; "cd" in "abcd" is found at 2, giving 3.
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string CapitalsAToZ(std::string_view text)
{
    std::string capitals(text);
    for (char& ch : capitals) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    return capitals;
}

} // namespace lexivane
