/*
 * Checks the interface texts in both languages: that each numbered text exists in two versions,
 * that the parts the program itself reads are the same in both, and that certain wordings are
 * exact. Most tests fetch a text through InBothLanguages; others set the global English flag
 * themselves and compare directly. They count on German at the start, which cleanup restores.
 */
#include "ui/interface_texts.h"

#include "testing/ui/bilingual_texts.h"

#include <QTest>

#include <functional>

using namespace lexivane;
using namespace lexivane::testing;

class InterfaceTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after a failed check too, so a test that ends early with English set does not pass it
    // on to the next one.
    void cleanup() { English = false; }

    void idsOutsideTheTableHaveNoText_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        // The first id past the table, whose last is 15.
        QTest::newRow("16") << 16;
    }

    void idsOutsideTheTableHaveNoText()
    {
        QFETCH(int, id);
        const BothLanguages text = InBothLanguages([id] { return LangText(id); });
        // Stricter than isEmpty: a row with an empty literal would not pass for a missing one.
        QVERIFY(text.german.isNull());
        QVERIFY(text.english.isNull());
    }

    void everyTextServesBothLanguages_data()
    {
        QTest::addColumn<std::function<QString()>>("text");
        // The lambda takes id by value because it runs long after this loop has ended. It is
        // wrapped in std::function by hand since a row's value must have exactly the column's
        // type.
        for (int id = 1; id <= 15; ++id)
            QTest::addRow("%d", id) << std::function<QString()>([id] { return LangText(id); });
        QTest::newRow("16-bit characters in the file") << std::function<QString()>(WideCharsWarningFormat);
        QTest::newRow("16-bit entry shown") << std::function<QString()>(KeptEntryWarning);
    }

    void everyTextServesBothLanguages()
    {
        QFETCH(std::function<QString()>, text);
        const BothLanguages both = InBothLanguages(text);
        const QString fault = BilingualFault(both);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + both.german));
        // Asked again, the same wording: the text follows the switch and keeps no state.
        QCOMPARE(InBothLanguages(text).german, both.german);
        QCOMPARE(InBothLanguages(text).english, both.english);
    }

    // The counts and the file filter are filled in and read by the program, not only shown.
    void theCallersPlacesAreTheSameInBothLanguages()
    {
        for (const auto& text :
             {InBothLanguages([] { return LangText(13); }), InBothLanguages(WideCharsWarningFormat)}) {
            // Exactly one place, and the same in both languages: a second one, or one written
            // differently, would stay unfilled in the message.
            QCOMPARE(Placeholders(text.german), QStringList{"%d"});
            QCOMPARE(Placeholders(text.english), QStringList{"%d"});
        }
        const BothLanguages filter = InBothLanguages([] { return LangText(11); });
        for (const QString& text : {filter.german, filter.english}) {
            const QStringList parts = text.split(QLatin1Char('|'));
            // A failed comparison leaves the test at once, so parts[1] is read only when it
            // exists. "GTA3 text file (*.gxt)|*.gxt" splits into the name shown, "GTA3 text file
            // (*.gxt)", and the pattern "*.gxt".
            QCOMPARE(parts.size(), 2);
            QCOMPARE(parts[1], QStringLiteral("*.gxt"));
            QVERIFY(parts[0].endsWith(QStringLiteral(" (*.gxt)")));
        }
    }

    // The hint on the language button is worded in the language it switches to.
    void theSwitchOffersTheOtherLanguageInItsOwnWords()
    {
        const BothLanguages hint = InBothLanguages([] { return LangText(10); });
        QVERIFY(hint.german.contains(QStringLiteral("english")));
        QVERIFY(hint.english.contains(QStringLiteral("deutsch")));
    }

    // German is written with its own letters, not spelled out ("ue") or lost in encoding.
    void germanTextsKeepTheirUmlauts()
    {
        QString german;
        // All German texts are joined first, because no single one has to contain all four
        // letters; ß, for instance, comes from "Schließen". Case is ignored, so "Öffnen" counts
        // for ö.
        for (int id = 1; id <= 15; ++id)
            german += InBothLanguages([id] { return LangText(id); }).german;
        for (const QString& letters :
             {QStringLiteral("ä"), QStringLiteral("ö"), QStringLiteral("ü"), QStringLiteral("ß")})
            QVERIFY2(german.contains(letters, Qt::CaseInsensitive), qPrintable(letters));
    }

    void messageTextsBreakWithCarriageReturns()
    {
        QVERIFY(LangText(12).startsWith(
            QStringLiteral("Der Suchbegriff konnte nicht gefunden werden.\r\rHinweis:")));
        QVERIFY(LangText(12).endsWith(QStringLiteral("abwärts")));
        QVERIFY(LangText(14).contains(QStringLiteral("wird.\r\rGültige Keys")));
        // The checks above rely on German and those below on English; cleanup switches back.
        English = true;
        QVERIFY(LangText(12).endsWith(QStringLiteral("current cursor position.")));
        QVERIFY(LangText(14).contains(QStringLiteral("displayed!\r\rAccepted keys")));
        QVERIFY(LangText(15).startsWith(QStringLiteral("This text contains variables (italic).")));
    }

    void everyIdHasTwoDistinctTexts()
    {
        for (int id = 1; id <= 15; ++id) {
            const QString german = LangText(id);
            English = true;
            const QString english = LangText(id);
            // Switched back before the check, as the next round reads its German text first.
            English = false;
            QVERIFY2(!german.isEmpty() && !english.isEmpty() && german != english,
                     qPrintable(QString::number(id)));
        }
    }

    void theKeyTagNoteIsTheGamesOwn()
    {
        // For GTA III the note must be numbered text 14 itself, in either language. The fragments
        // checked for the other games span the inserted title or the entry names, so they also
        // show that %1 was replaced.
        QCOMPARE(KeyTagWarningOf(Game::III), LangText(14));
        QVERIFY(KeyTagWarningOf(Game::SA).contains(QStringLiteral("San Andreas kennt")));
        QVERIFY(KeyTagWarningOf(Game::LCS).contains(QStringLiteral("C0NAME oder C1NAME aus MAIN")));
        English = true;
        QCOMPARE(KeyTagWarningOf(Game::III), LangText(14));
        QVERIFY(KeyTagWarningOf(Game::SA).contains(QStringLiteral("San Andreas knows")));
        QVERIFY(KeyTagWarningOf(Game::LCS).contains(QStringLiteral("C0NAME or C1NAME from MAIN")));
    }

    void wideCharacterTextsFollowTheLanguage()
    {
        QCOMPARE(WideCharsWarningFormat(),
                 QStringLiteral(
                     "%d Zeichen dieser Datei passen nicht in 8 Bit. Die Einträge mit solchen "
                     "Zeichen bleiben beim Speichern unverändert und werden nur zum Lesen gezeigt."));
        QCOMPARE(KeptEntryWarning(),
                 QStringLiteral("Dieser Text enthält 16-Bit-Zeichen; er bleibt beim Speichern unverändert "
                                "und ist hier nicht bearbeitbar."));
        English = true;
        QCOMPARE(WideCharsWarningFormat(),
                 QStringLiteral("%d characters of this file do not fit in 8 bits. The entries that hold "
                                "them are saved unchanged and shown read-only."));
        QCOMPARE(KeptEntryWarning(),
                 QStringLiteral("This text holds 16-bit characters; it is saved unchanged and cannot be "
                                "edited here."));
    }
};

// Only strings are tested, so an application object without a GUI is enough and no display is
// needed.
QTEST_GUILESS_MAIN(InterfaceTextsTest)
#include "interface_texts_test.moc"
