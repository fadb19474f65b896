#include "tools/markup_problems.h"

#include "markup/markup_facts.h"
#include "tools/text_form.h"

namespace lexivane {

void FindMarkupProblems(std::string_view markup, std::vector<Problem>& problems)
{
    const MarkupFacts facts = AnalyseMarkup(markup);
    if (facts.openTilde)
        problems.push_back({"open-tilde", "tilde left unclosed"});
    if (facts.keyTagWithoutName)
        problems.push_back({"key-without-name", "key tag without a name"});
    for (const auto& name : facts.keyNames) {
        if (IsKnownKeyName(name))
            continue;
        std::string message = "unknown key name \"";
        AppendTextFormField(message, name);
        problems.push_back({"unknown-key", message + "\""});
    }
}

} // namespace lexivane
