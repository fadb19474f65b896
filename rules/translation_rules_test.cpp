/*
 * Compares pairs of source and translation through CompareTranslation and checks its three flags,
 * first on plain texts, then on texts whose bytes agree while their 16-bit units do not.
 */
#include "rules/translation_rules.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

struct TranslationCase {
    const char* source;
    const char* translation;
    bool sameText;
    bool placeholdersDiffer;
    bool keyNamesDiffer;
};

TEST(TranslationRulesTest, MarksWhatTheGameOrThePlayerWouldMiss)
{
    // Swapping ~1~ and ~a~ is a difference, as placeholders are compared in order; swapping
    // GO_LEFT and GO_RIGHT is none, as key names are sorted first. Identical texts return early
    // with the other two flags false.
    const TranslationCase cases[] = {
        {"Hello", "Hallo", false, false, false},
        {"Hello", "Hello", true, false, false},
        // Nothing to translate.
        {"", "", false, false, false},
        {"~1~ of ~1~", "~1~ von ~1~", false, false, false},
        {"~1~ of ~a~", "~a~ von ~1~", false, true, false},
        {"~1~ left", "noch", false, true, false},
        {"~k~~GO_LEFT~ ~k~~GO_RIGHT~", "~k~~GO_RIGHT~ dann ~k~~GO_LEFT~", false, false, false},
        {"~k~~GO_LEFT~", "~k~~GO_RIGHT~", false, false, true},
        {"~k~~GO_LEFT~ ~1~", "~a~", false, true, true},
        {"~k~~GO_LEFT~ ~1~", "~1~", false, false, true},
        // The same text with the same placeholders is told as untranslated only.
        {"~1~ ~k~~NOPE~", "~1~ ~k~~NOPE~", true, false, false},
    };
    for (const TranslationCase& c : cases) {
        const TranslationComparison compared = CompareTranslation({c.source}, {c.translation});
        EXPECT_EQ(compared.sameText, c.sameText) << c.source << " / " << c.translation;
        EXPECT_EQ(compared.placeholdersDiffer, c.placeholdersDiffer) << c.source << " / " << c.translation;
        EXPECT_EQ(compared.keyNamesDiffer, c.keyNamesDiffer) << c.source << " / " << c.translation;
    }
}

TEST(TranslationRulesTest, TextsAlikeInBytesButNotInUnitsDiffer)
{
    const std::u16string wide = u"A\u4E00";
    const std::u16string other = u"A\u4E01";
    EXPECT_TRUE(CompareTranslation({"A\x1A", wide}, {"A\x1A", wide}).sameText);
    // The bytes are equal here, so the units alone keep the texts from passing as untranslated.
    EXPECT_FALSE(CompareTranslation({"A\x1A", wide}, {"A\x1A", other}).sameText);
}

TEST(TranslationRulesTest, KeyNamesAreToldApartByTheirUnits)
{
    const std::u16string first = u"~k~~A\u4E00~";
    const std::u16string second = u"~k~~A\u4E01~";
    // Both names are the bytes A and 0x1A, starting at 4. The comparison takes the 2 units from
    // there, which differ in the second. The added " x" follows the name and does not shift it.
    const TranslationComparison compared =
        CompareTranslation({"~k~~A\x1A~", first}, {"~k~~A\x1A~ x", second + u" x"});
    EXPECT_TRUE(compared.keyNamesDiffer);
}

} // namespace
} // namespace lexivane
