/*
 * Holds the interface wordings in German and English and picks one at the moment of the call, so a
 * caller has to ask again after the language switch to get the new wording. Numbered texts come
 * from a fixed table through LangText; the warnings that were given no number are functions of
 * their own. Those that depend on the game choose a wording by game first and then put its title
 * in place of %1.
 */
#include "ui/interface_texts.h"

#include "ui/platform/game_title.h"

#include <array>

namespace lexivane {

namespace {

// Plain pointers to literals, which lets the table be constexpr. A new row needs the array size
// raised with it; a size larger than the number of rows would leave null pointers at the end.
struct TextPair {
    const char* german;
    const char* english;
};

// Index id-1. "\r" is the line break of message texts.
constexpr std::array<TextPair, 15> InterfaceTexts = {{
    {"Übernehmen", "Apply"},
    {"Zurücksetzen", "Revert"},
    {"Öffnen", "Open"},
    {"Speichern", "Save"},
    {" Suche in Texten ", " Text search "},
    {"Suche starten", "Go search"},
    {"Klick mich!", "Click me!"},
    {"Fragen, Verbesserungen, Kritik etc. an", "Questions, suggestions, critics etc. to"},
    {"Schließen", "Close"},
    // The hint offers the other language, worded in that language.
    {"Switch to english", "Sprache auf deutsch umstellen"},
    {"GTA3 Sprachdatei (*.gxt)|*.gxt", "GTA3 text file (*.gxt)|*.gxt"},
    {"Der Suchbegriff konnte nicht gefunden werden.\r\rHinweis: Die Suche startet immer von der "
     "Cursorposition abwärts",
     "Could not find the specified text.\r\rRemember: Search starts downwards from the current "
     "cursor position."},
    {"%d Texteinträge gefunden.", "Found %d entries."},
    {"Die unterstrichenen Zeichenketten dürfen AUSSCHLIESSLICH GÜLTIGE KEYS enthalten. Wenn dies "
     "nicht der Fall ist, wird gta III hängen, sobald der Text angezeigt wird.\r\rGültige Keys "
     "sind z.B. Vehicle-Enter-Exit oder Vehicle-Accelerate. Andere Keys musst du selbst "
     "herausfinden!",
     "The underlined strings MUST CONTAIN A CORRECT KEY. Otherwise, gta III will lock when the "
     "text is displayed!\r\rAccepted keys are i.e. Vehicle-Enter-Exit or Vehicle-Accelerate. "
     "It's your job to find out other keys!"},
    {"Dieser Text enthält Platzhalter (kursiv dargestellt). Anzahl und Typ der Platzhalter dürfen "
     "nicht verändert werden, da gta III sonst hängt, wenn der Text angezeigt wird!",
     "This text contains variables (italic). Count and type of these must not be changed, "
     "otherwise gta III will lock when the text is displayed!"},
}};

} // namespace

QString LangText(int id)
{
    // The size is cast to int so that a negative id is compared as a negative number. This check
    // must precede the index below: id 0 would otherwise wrap round to a huge index. Id 15 reads
    // element 14, and 16 gives a null string.
    if (id < 1 || id > static_cast<int>(InterfaceTexts.size()))
        return {};
    const TextPair& text = InterfaceTexts[static_cast<std::size_t>(id - 1)];
    return InInterfaceLanguage(text.german, text.english);
}

// Returned with "%d" still in it. QString::arg fills only numbered places such as %1, so the
// caller has to replace this one by other means.
QString WideCharsWarningFormat()
{
    return InInterfaceLanguage(
        "%d Zeichen dieser Datei passen nicht in 8 Bit. Die Einträge mit solchen Zeichen bleiben "
        "beim Speichern unverändert und werden nur zum Lesen gezeigt.",
        "%d characters of this file do not fit in 8 bits. The entries that hold them are saved "
        "unchanged and shown read-only.");
}

// Takes no argument, so it can be passed on as a plain function that yields a text.
QString KeptEntryWarning()
{
    return KeptEntryWarningOf(Game::III);
}

QString KeyTagWarningOf(Game game)
{
    // There is no default case, so compilers that check switches over enums can point out a newly
    // added game. VC and SA leave the switch to share the text below it.
    switch (game) {
    case Game::III: return LangText(14);
    case Game::LCS:
        return InInterfaceLanguage("Die unterstrichenen Namen verweisen auf Einträge: %1 zeigt hier je nach "
                                   "Steuerung den Text von C0NAME oder C1NAME aus MAIN (Mauszeiger auf den "
                                   "Namen zeigt beide).",
                                   "The underlined names refer to entries: %1 shows the text of C0NAME or "
                                   "C1NAME from MAIN here, by controller setup (rest the mouse on a name to "
                                   "see both).")
            .arg(GameTitleText(game));
    case Game::VC:
    case Game::SA: break;
    }
    return InInterfaceLanguage("Die unterstrichenen Zeichenketten müssen Steuerungsaktionen nennen, die %1 "
                               "kennt, z. B. PED_SPRINT oder VEHICLE_ENTER_EXIT.",
                               "The underlined strings must name control actions %1 knows, e.g. PED_SPRINT "
                               "or VEHICLE_ENTER_EXIT.")
        .arg(GameTitleText(game));
}

QString KeptEntryWarningOf(Game game)
{
    // Only GTA III's wording speaks of 16-bit characters and names no game, so it has no %1 to
    // fill.
    if (game != Game::III) {
        return InInterfaceLanguage("Dieser Text enthält Zeichen, die %1 nicht zeichnet; er bleibt beim "
                                   "Speichern unverändert und ist hier nicht bearbeitbar.",
                                   "This text holds characters %1 does not draw; it is saved unchanged "
                                   "and cannot be edited here.")
            .arg(GameTitleText(game));
    }
    return InInterfaceLanguage("Dieser Text enthält 16-Bit-Zeichen; er bleibt beim Speichern "
                               "unverändert und ist hier nicht bearbeitbar.",
                               "This text holds 16-bit characters; it is saved unchanged and "
                               "cannot be edited here.");
}

} // namespace lexivane
