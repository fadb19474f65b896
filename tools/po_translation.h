#pragma once

// The messages of a PO file put into a language file: the walk over them that every kind of
// file shares, what it refuses and warns of, and what each kind of file answers.

#include "tools/invocation.h"
#include "tools/po_file.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

// A translated text as the language file stores it.
struct NewText {
    std::string key; // the entry, as the base's entryOf names it
    std::u16string units;
};

// A msgid or msgstr decoded.
struct DecodedText {
    std::string display;  // display characters, as compare takes them
    std::u16string wide;  // every unit when one has no display character, else empty
    std::u16string units; // as the file stores them
};

// What the messages are put into: the one kind of file or the other.
struct PoBase {
    // The entry a message context names, as one string; the reason when it names none.
    std::function<std::optional<std::string>(std::string_view context, std::string& entry)> entryOf;
    std::function<bool(const std::string& entry)> holds;
    // Why an entry the base lacks cannot be added with --add; none when it can.
    std::function<std::optional<std::string>(const std::string& entry)> whyNotAdded;
    // The reason when the text does not decode or cannot be stored.
    std::function<std::optional<std::string>(std::string_view spelled, DecodedText& out)> decode;
};

// What the messages come to: the texts to put in, and every reason to refuse or warn.
struct Translations {
    std::vector<NewText> texts;
    std::vector<std::string> refusals;
    std::vector<std::string> warnings;
};

// Each message with a translation, in order, as the base answers for it: a key given twice, a
// context that names no entry, a text that does not decode, a key the base lacks (without
// --add or where it cannot be added) refused; fuzzy messages taken with a warning or left out
// (--skip-fuzzy); a placeholder or key name that differs from the msgid warned of.
Translations Translate(const PoCatalog& catalog, const PoBase& base, const Invocation& invocation);

// Reports the refusals and warnings against `poFile`; false when one is refused.
bool ReportTranslations(const std::string& poFile, const Translations& translations);

} // namespace lexivane
