#pragma once

// Every entry of a document as the rows of the overview, the tables' one after the other in
// the document's order: table, identifier, text, length, the rules' findings and, with a source
// file to compare with, its text and how the two differ. The document is the only copy of the
// entries; the model keeps only what it derives from a row, and forgets it when the identifier
// list tells of a change in the table it shows.

#include "lang/document.h"
#include "lang/table_rules.h"
#include "lang/text_chars.h"
#include "rules/game_finding.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexivane {

class IdListModel;

// How an entry stands against the source file, as compare reports it.
enum class SourceMark : std::uint8_t {
    None = 0,
    Missing = 1,             // in the source, not in the document
    Untranslated = 2,        // the same text as the source's
    PlaceholdersChanged = 4, // other placeholders than the source's
};

class OverviewModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        TableColumn,
        KeyColumn,
        TextColumn,
        LengthColumn,
        FindingsColumn,
        SourceColumn,
        MarkColumn,
        ColumnCount
    };

    // The characters the document's texts are shown as, which the main window decides: the
    // game's map or a user's map in its place.
    using DocumentChars = std::function<TextChars()>;

    // `list` is the identifier list over one of the document's tables: the model follows its
    // rows and stored texts in whichever table it shows. Both outlive the model. The texts are
    // shown, filtered and checked through `documentChars`, asked again at each reset and
    // followTexts(); the source's through its own game's map.
    OverviewModel(Document& document, IdListModel& list, DocumentChars documentChars,
                  QObject* parent = nullptr);
    ~OverviewModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Texts as the editor shows them (tags as style, placeholders as words) or as stored.
    void setRawTags(bool raw);
    bool rawTags() const { return rawTags_; }

    // What became of a file offered as the source.
    struct SourceLoad {
        GxtLoadResult read;
        // Read, but a file of tables against GTA III's one table or the other way round, whose
        // entries never pair: not taken.
        bool otherKind = false;
    };
    // Compares with the file at `path` from now on; a file refused or not taken leaves the
    // source as it was.
    SourceLoad loadSource(const std::filesystem::path& path);
    bool hasSource() const { return source_ != nullptr; }

    // For the filter, without a QVariant a row: the identifier and the texts shown, case-folded.
    const QString& foldedRow(int row) const;
    bool hasFindings(int row) const;
    // SourceMark flags of the row.
    std::uint8_t marks(int row) const;
    // Where the entry of `row` stands in the document: its table, and its row in the
    // identifier list while that table is shown. None for an entry only the source holds.
    struct EntryPlace {
        int table;
        int row;
    };
    std::optional<EntryPlace> placeOf(int row) const;
    // The header and the words of the marks, in the interface language.
    void retranslate();
    // After the document's game changed (the guess of Vice City or LCS corrected) or the map
    // its texts are shown through: every row shown and checked anew.
    void followTexts();

private:
    struct Derived {
        QString folded;
        // GTA III's, from the rules library; a file of tables has its text's tag findings.
        std::vector<GameFinding> findings;
        std::vector<TableFinding> tagFindings;
        std::uint8_t marks = 0;
    };
    // A document's row: its table and slot; a row only the source holds: table -1, and its
    // place among the missing entries.
    struct Located {
        int table;
        std::size_t slot;
    };

    int documentRows() const;
    Located locate(int row) const;
    const TData& entryOf(int row) const;
    const std::string& tableNameOf(int row) const;
    // The source's entry of the same table and key; nullptr for none.
    const TData* sourceEntryOf(int row) const;
    const Derived& derived(int row) const;
    // The findings of the row's key among the keys of its table (files of tables); nullptr
    // for none.
    const std::vector<TableFinding>* keyFindingsOf(int row) const;
    // The map of the document's texts, asked for once after each change.
    const TextChars& documentChars() const;
    // `entry`'s text of a `game` file on one line, as the editor shows it or raw.
    QString shownText(const TData& entry, const TextChars& chars, Game game) const;
    QVariant styledCell(const TData& entry, const TextChars& chars, Game game, int role) const;
    QVariant findingsCell(int row, int role) const;
    void forgetRow(int row);
    // After keys came, went or were renamed: the keys' findings, which depend on the keys
    // around them, found again.
    void forgetKeyFindings();
    void followList();
    // The first row of the table the identifier list shows.
    int listOffset() const;
    // The key that pairs an entry with the source's: table name, '\0', identifier; San
    // Andreas's identifier as its hash, so that a file with names and one without pair.
    std::string sourceKey(const std::string& table, const std::string& id) const;
    // Pairs the source's entries with keys once more: after a load, when the document's game
    // may have changed.
    void indexSource();
    // Finds the source's entries the document lacks again and shows them after its own.
    void updateMissing();

    Document& document_;
    IdListModel& list_;
    bool rawTags_ = false;
    std::unique_ptr<Document> source_;
    // By sourceKey: the first entry of each in the source.
    std::unordered_map<std::string, const TData*> sourceEntries_;
    // The source's entries the document lacks, in its order: the rows after the document's.
    struct MissingEntry {
        std::string table;
        const TData* entry;
        bool operator==(const MissingEntry&) const = default;
    };
    std::vector<MissingEntry> missing_;
    mutable std::vector<std::optional<Derived>> derived_;
    // By table, each key's findings; none until asked for after a change of keys.
    using KeyFindings = std::unordered_map<std::string, std::vector<TableFinding>>;
    mutable std::optional<std::vector<KeyFindings>> keyFindings_;
    DocumentChars askDocumentChars_;
    mutable std::optional<TextChars> documentChars_;
    // The source game's map, made as the source is read.
    std::optional<TextChars> sourceChars_;
};

} // namespace lexivane
