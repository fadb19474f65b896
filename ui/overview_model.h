#pragma once

// Every entry of a document as the rows of the overview: identifier, text, length, the rules'
// findings and, with a source file to compare with, its text and how the two differ. The
// document is the only copy of the entries; the model keeps only what it derives from a row,
// and forgets it when the identifier list tells of a change.

#include "lang/document.h"
#include "rules/game_finding.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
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
        KeyColumn,
        TextColumn,
        LengthColumn,
        FindingsColumn,
        SourceColumn,
        MarkColumn,
        ColumnCount
    };

    // `list` is the identifier list over the document's first table: the model follows its
    // rows and stored texts. Both outlive the model.
    OverviewModel(Document& document, IdListModel& list, QObject* parent = nullptr);
    ~OverviewModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Texts as the editor shows them (tags as style, placeholders as words) or as stored.
    void setRawTags(bool raw);
    bool rawTags() const { return rawTags_; }

    // Compares with the file at `path` from now on; a refused file leaves the source as it was.
    GxtLoadResult loadSource(const std::filesystem::path& path);
    bool hasSource() const { return source_ != nullptr; }

    // For the filter, without a QVariant a row: the identifier and the texts shown, case-folded.
    const QString& foldedRow(int row) const;
    bool hasFindings(int row) const;
    // SourceMark flags of the row.
    std::uint8_t marks(int row) const;
    // The row of the identifier list that `row` stands for; -1 for an entry of another table
    // or one only the source holds.
    int listRow(int row) const;
    // The header and the words of the marks, in the interface language.
    void retranslate();

private:
    struct Derived {
        QString folded;
        std::vector<GameFinding> findings;
        std::uint8_t marks = 0;
    };

    int documentRows() const;
    const TData& entryOf(int row) const;
    const std::string& tableNameOf(int row) const;
    // The source's entry of the same table and identifier; nullptr for none.
    const TData* sourceEntryOf(int row) const;
    const Derived& derived(int row) const;
    QString shownText(const std::string& fileText) const;
    void forgetRow(int row);
    void followList(IdListModel& list);
    // Finds the source's entries the document lacks again and shows them after its own.
    void updateMissing();

    Document& document_;
    bool rawTags_ = false;
    std::unique_ptr<Document> source_;
    // Table name, '\0', identifier: the first entry of each in the source.
    std::unordered_map<std::string, const TData*> sourceEntries_;
    // The source's entries the document lacks, in its order: the rows after the document's.
    struct MissingEntry {
        std::string table;
        const TData* entry;
        bool operator==(const MissingEntry&) const = default;
    };
    std::vector<MissingEntry> missing_;
    mutable std::vector<std::optional<Derived>> derived_;
};

} // namespace lexivane
