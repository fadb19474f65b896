#include "markup/markup_facts.h"

#include "lang/game_tag_grammar.h"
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
    explicit FactsCollector(std::string_view markup) : markup_(markup) {}

    void plainText(std::string_view) {}
    void literal(std::string_view) {}
    void color(Color) {}
    void placeholder(char which) { facts.placeholders += which; }
    void keyNameOpen(std::size_t at)
    {
        nameAt_ = at;
        nameLength_ = 0;
    }
    // A key name's characters follow one another in the markup: it is taken whole at its end.
    void keyChar(char, char) { ++nameLength_; }
    void keyNameClose() { takeName(); }

    // A key name left open still names its key as far as it runs.
    void takeName()
    {
        if (nameLength_ == 0)
            facts.keyTagWithoutName = true;
        else {
            facts.keyNames.emplace_back(markup_.substr(nameAt_, nameLength_));
            facts.keyNameStarts.push_back(nameAt_);
        }
        nameLength_ = 0;
    }

    MarkupFacts facts;

private:
    std::string_view markup_;
    std::size_t nameAt_ = 0;
    std::size_t nameLength_ = 0;
};

// The later games' loaders: a tag is its first character.
class GameFactsCollector {
public:
    GameFactsCollector(std::string_view markup, Game game) : markup_(markup), game_(game) {}

    void tag(char letter, std::size_t at)
    {
        facts.tagLetters += letter;
        facts.tagStarts.push_back(at);
        // San Andreas reads the letters in either case.
        if (letter == '1' || letter == 'a' || (game_ == Game::SA && letter == 'A'))
            facts.placeholders += letter == '1' ? '1' : 'a';
    }
    void keyName(std::size_t start, std::size_t end)
    {
        facts.keyNames.emplace_back(markup_.substr(start, end - start));
        facts.keyNameStarts.push_back(start);
    }
    void keyWithoutName() { facts.keyTagWithoutName = true; }
    void unclosed(std::size_t) { facts.openTilde = true; }

    MarkupFacts facts;

private:
    std::string_view markup_;
    Game game_;
};

} // namespace

MarkupFacts AnalyseMarkup(std::string_view markup, Game game)
{
    if (game != Game::III) {
        GameFactsCollector collector(markup, game);
        ScanGameTags(markup, game, collector);
        return std::move(collector.facts);
    }
    FactsCollector collector(markup);
    const detail::ScanEnd end = detail::ScanMarkup(markup, collector);
    if (end.keyNameOpen)
        collector.takeName();
    if (end.keyAnnounced)
        collector.facts.keyTagWithoutName = true;
    collector.facts.openTilde = end.tagOpen || end.keyNameOpen;
    return std::move(collector.facts);
}

} // namespace lexivane
