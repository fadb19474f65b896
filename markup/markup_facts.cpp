#include "markup/markup_facts.h"

#include "markup/markup_scanner.h"

#include <algorithm>

namespace lexivane {

bool IsKnownKeyName(std::string_view name)
{
    return std::find(KnownKeyNames.begin(), KnownKeyNames.end(), name) != KnownKeyNames.end();
}

namespace {

class FactsCollector {
public:
    void plainText(std::string_view) {}
    void literal(std::string_view) {}
    void color(Color) {}
    void placeholder(char which) { facts.placeholders += which; }
    void keyNameOpen(std::size_t at)
    {
        name_.clear();
        nameAt_ = at;
    }
    void keyChar(char c, char) { name_ += c; }
    void keyNameClose() { takeName(); }

    // A key name left open still names its key as far as it runs.
    void takeName()
    {
        if (name_.empty())
            facts.keyTagWithoutName = true;
        else {
            facts.keyNames.push_back(std::move(name_));
            facts.keyNameStarts.push_back(nameAt_);
        }
        name_.clear();
    }

    MarkupFacts facts;

private:
    std::string name_;
    std::size_t nameAt_ = 0;
};

} // namespace

MarkupFacts AnalyseMarkup(std::string_view markup)
{
    FactsCollector collector;
    const detail::ScanEnd end = detail::ScanMarkup(markup, collector);
    if (end.keyNameOpen)
        collector.takeName();
    if (end.keyAnnounced)
        collector.facts.keyTagWithoutName = true;
    collector.facts.openTilde = end.tagOpen || end.keyNameOpen;
    return std::move(collector.facts);
}

} // namespace lexivane
