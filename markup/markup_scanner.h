#pragma once

// The one reader of the markup grammar, shared by the render and by AnalyseMarkup.
//
// "~" is the only special character. A tag is "~", tag characters, "~"; after a tag whose last
// character is "k" the next "~" opens a key name that runs to the next "~". A tag the editor
// cannot show as style (a character outside the seven colour letters, "1", "a" and "k") and a
// tag left open at the end are plain characters: they change no state, so texts that use the
// game's other tags come back from the editor as they went in. Every byte, line breaks
// included, is read as the character it is.

#include "markup/styled_text.h"

#include <algorithm>
#include <string_view>

namespace lexivane::detail {

// A tag the editor shows as style: every character is a colour letter, "1", "a" or "k".
// The empty tag "~~" is one too: it sets nothing and announces no key name.
inline bool IsStyleTag(std::string_view body)
{
    for (char c : body) {
        if (c != '1' && c != 'a' && c != 'k' && TagColors[static_cast<unsigned char>(c)] == 0)
            return false;
    }
    return true;
}

struct ScanEnd {
    bool tagOpen = false;      // a "~" at the end opened a tag that never closed
    bool keyNameOpen = false;  // a key name runs to the end of the text
    bool keyAnnounced = false; // the last tag ended in "k" and no key name followed
};

// Calls, in markup order:
//   handler.plainText(chars)          a run of plain text, up to the next "~"
//   handler.literal(chars)            the characters of a tag shown as text
//   handler.color(colour)             a colour letter of a tag
//   handler.placeholder(c)            "1" or "a" of a tag
//   handler.keyNameOpen(at)           `at` the position of the key name's first character
//   handler.keyChar(c, before)        a key-name character and the markup character before it
//   handler.keyNameClose()
// and returns how the markup ended.
template <typename Handler>
ScanEnd ScanMarkup(std::string_view markup, Handler& handler)
{
    bool inKey = false;
    char lastTag = 0;
    std::size_t i = 0;
    while (i < markup.size()) {
        const char c = markup[i];
        if (inKey) {
            if (c == '~') {
                handler.keyNameClose();
                inKey = false;
                lastTag = 0;
            } else {
                handler.keyChar(c, markup[i - 1]);
            }
            ++i;
            continue;
        }
        if (c != '~') {
            const std::size_t tilde = std::min(markup.find('~', i), markup.size());
            handler.plainText(markup.substr(i, tilde - i));
            i = tilde;
            continue;
        }
        if (lastTag == 'k') {
            handler.keyNameOpen(i + 1);
            inKey = true;
            ++i;
            continue;
        }
        const std::size_t close = markup.find('~', i + 1);
        if (close == std::string_view::npos) {
            handler.literal(markup.substr(i));
            return ScanEnd{.tagOpen = true};
        }
        const std::string_view body = markup.substr(i + 1, close - i - 1);
        if (!IsStyleTag(body)) {
            handler.literal(markup.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        for (char t : body) {
            if (t == '1' || t == 'a')
                handler.placeholder(t);
            else if (t != 'k')
                handler.color(TagColors[static_cast<unsigned char>(t)]);
        }
        lastTag = body.empty() ? '~' : body.back();
        i = close + 1;
    }
    return ScanEnd{.keyNameOpen = inKey, .keyAnnounced = !inKey && lastTag == 'k'};
}

} // namespace lexivane::detail
