/*
 * Turns the messages of a PO catalog into texts for a language file without knowing its kind:
 * looking up, decoding and adding entries all go through the functions of PoBase. Translate
 * gathers refusals instead of stopping at the first, so one run tells of each refused message, and
 * its result can hold texts beside refusals. ReportTranslations must therefore be called next, and
 * the texts used only when it returns true.
 */
#include "tools/po_translation.h"

#include "tools/tool_io.h"
#include "tools/translation_problems.h"

#include <unordered_map>

namespace lexivane {

namespace {

std::string Named(const std::string& context)
{
    return "msgctxt \"" + context + "\": ";
}

// The placeholders and key names the translation changed, worded as compare words them.
void WarnOfMarkup(const std::string& context, const PoBase& base, const PoMessage& message,
                  const DecodedText& translation, Translations& out)
{
    DecodedText source;
    // Only the msgstr is stored, so a msgid that does not decode just goes uncompared.
    if (base.decode(message.source, source))
        return;
    // Both sides carry the same key, so that CompareFiles pairs them.
    const ComparedFile a{"msgid", {ComparedEntry{context, source.display, source.wide}}};
    const ComparedFile b{"msgstr", {ComparedEntry{context, translation.display, translation.wide}}};
    for (const FileFinding& found : CompareFiles(a, b)) {
        if (found.finding.kind == PlaceholdersDiffer || found.finding.kind == KeyNamesDiffer)
            out.warnings.push_back(Named(context) + found.finding.detail);
    }
}

} // namespace

Translations Translate(const PoCatalog& catalog, const PoBase& base, const Invocation& invocation)
{
    Translations out;
    std::unordered_map<std::string, bool> given;
    for (const PoMessage& message : catalog.messages) {
        std::string key;
        if (const auto reason = base.entryOf(message.context, key)) {
            out.refusals.push_back(Named(message.context) + *reason);
            continue;
        }
        // Keyed by entry rather than context, so two spellings of one entry count as a repeat,
        // even when a translation is empty.
        if (!given.try_emplace(key, true).second) {
            out.refusals.push_back(Named(message.context) + "given twice");
            continue;
        }
        if (message.translation.empty())
            continue;
        if (message.fuzzy) {
            if (invocation.skipFuzzy)
                continue;
            out.warnings.push_back(Named(message.context)
                                   + "fuzzy, imported all the same (--skip-fuzzy leaves it out)");
        }
        DecodedText text;
        if (const auto reason = base.decode(message.translation, text)) {
            out.refusals.push_back(Named(message.context) + "msgstr: " + *reason);
            continue;
        }
        if (!base.holds(key)) {
            if (!invocation.add) {
                out.refusals.push_back(Named(message.context)
                                       + "the base file has no such key (--add adds it)");
                continue;
            }
            if (const auto reason = base.whyNotAdded(key)) {
                out.refusals.push_back(Named(message.context) + *reason);
                continue;
            }
        }
        WarnOfMarkup(message.context, base, message, text, out);
        out.texts.push_back({std::move(key), std::move(text.units)});
    }
    return out;
}

bool ReportTranslations(const std::string& poFile, const Translations& translations)
{
    for (const std::string& refusal : translations.refusals)
        ReportError(poFile, refusal);
    // With a refusal the warnings go unreported, as they concern texts that will not be stored.
    if (!translations.refusals.empty()) {
        ReportError(poFile, "nothing written");
        return false;
    }
    for (const std::string& warning : translations.warnings)
        ReportError(poFile, "warning: " + warning);
    return true;
}

} // namespace lexivane
