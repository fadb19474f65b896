#include "tools/markup_problems.h"

#include "tools/text_form.h"

namespace lexivane {

void FindMarkupProblems(std::string_view markup, std::u16string_view units, std::vector<Problem>& problems)
{
    const MarkupFacts facts = AnalyseMarkup(markup);
    if (facts.openTilde)
        problems.push_back({"open-tilde", "tilde left unclosed"});
    if (facts.keyTagWithoutName)
        problems.push_back({"key-without-name", "key tag without a name"});
    for (std::size_t k = 0; k < facts.keyNames.size(); ++k) {
        if (IsKnownKeyName(facts.keyNames[k]))
            continue;
        std::string message = "unknown key name \"";
        AppendKeyName(message, facts, k, units);
        problems.push_back({"unknown-key", message + "\""});
    }
}

void AppendKeyName(std::string& out, const MarkupFacts& facts, std::size_t k, std::u16string_view units)
{
    const std::string& name = facts.keyNames[k];
    AppendTextFormField(out, name, units.empty() ? units : units.substr(facts.keyNameStarts[k], name.size()));
}

} // namespace lexivane
