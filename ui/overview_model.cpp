/*
 * Serves the rows of a document's tables, followed by the entries only a source file holds, as a
 * Qt table model. A row number goes through locate() to a table and slot or to a missing entry,
 * which is then read in place. Search text, marks and a text's own findings are worked out on
 * first request and kept per row; key findings are kept for the whole document, since they depend
 * on neighbouring keys. followTexts() drops these caches and pairs the source again before it
 * tells the views.
 */
#include "ui/overview_model.h"

#include "lang/entry_table.h"
#include "lang/table_document.h"
#include "rules/entry_rules.h"
#include "rules/translation_rules.h"
#include "ui/cell_text.h"
#include "ui/edit_safety.h"
#include "ui/overview_texts.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/id_list_model.h"
#include "ui/platform/shown_identifier.h"
#include "ui/styled_text_delegate.h"
#include "ui/table_finding_texts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QStyle>

#include <utility>

namespace lexivane {

namespace {

// The size is passed along, so a zero byte does not cut the markup short; the bytes are copied, so
// the result outlives a temporary string.
QByteArray bytesOf(const std::string& markup)
{
    return QByteArray(markup.data(), static_cast<qsizetype>(markup.size()));
}

// A finding of a key among the keys of its table (order, length, hash, name), which only the
// whole table tells; a text's tags are the entry's own.
bool isKeyFinding(TableFindingKind kind)
{
    // Tag findings are kept per row in Derived::tagFindings, and findingsCell() adds both lists,
    // so letting one through here would count it twice.
    return kind == TableFindingKind::UnsortedKey || kind == TableFindingKind::KeyTooLong
           || kind == TableFindingKind::SharedHash || kind == TableFindingKind::UnusableKeyName;
}

// The flags are separate bits: a comparison that reports both gives 2 | 4 = 6. Missing is not set
// here but in derived(), for rows without a document entry.
std::uint8_t marksOf(const TData& entry, const std::string& markup, const TData* source,
                     const std::string& sourceMarkup, Game game)
{
    if (!source)
        return 0;
    const TranslationComparison compared =
        CompareTranslation({sourceMarkup, source->Units}, {markup, entry.Units}, game);
    std::uint8_t marks = 0;
    if (compared.sameText)
        marks |= static_cast<std::uint8_t>(SourceMark::Untranslated);
    if (compared.placeholdersDiffer)
        marks |= static_cast<std::uint8_t>(SourceMark::PlaceholdersChanged);
    return marks;
}

} // namespace

OverviewModel::OverviewModel(Document& document, IdListModel& list, DocumentChars documentChars,
                             QObject* parent)
    : QAbstractTableModel(parent),
      document_(document),
      list_(list),
      askDocumentChars_(std::move(documentChars))
{
    derived_.resize(static_cast<std::size_t>(documentRows()));
    followList();
}

OverviewModel::~OverviewModel() = default;

// Added up afresh on each call, so the result follows the document. A negative EntryCount counts
// as 0, and locate() has to clamp the same way or rows would land in the wrong table.
int OverviewModel::documentRows() const
{
    int rows = 0;
    for (const GxtTable& table : document_.tables)
        rows += std::max(table.entries.EntryCount, 0);
    return rows;
}

int OverviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : documentRows() + static_cast<int>(missing_.size());
}

int OverviewModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // SourceColumn is 5, so without a source columns 0 to 4 remain; with one there are 7.
    return hasSource() ? ColumnCount : SourceColumn;
}

// Takes each table's count off the row until the rest fits. With tables of 3 and 2 entries, row 4
// becomes 1 in the second table and gives slot 2, since slots start at 1; row 5 runs past both and
// gives table -1 with slot 0, the first of missing_. That slot is not checked against missing_, so
// callers must pass a row below rowCount().
OverviewModel::Located OverviewModel::locate(int row) const
{
    for (std::size_t t = 0; t < document_.tables.size(); ++t) {
        const int count = std::max(document_.tables[t].entries.EntryCount, 0);
        if (row < count)
            return {static_cast<int>(t), static_cast<std::size_t>(row + 1)};
        row -= count;
    }
    return {-1, static_cast<std::size_t>(row)};
}

const TData& OverviewModel::entryOf(int row) const
{
    const Located at = locate(row);
    if (at.table < 0)
        return *missing_[at.slot].entry;
    return document_.tables[static_cast<std::size_t>(at.table)].entries.Entries[at.slot];
}

const std::string& OverviewModel::tableNameOf(int row) const
{
    const Located at = locate(row);
    if (at.table < 0)
        return missing_[at.slot].table;
    return document_.tables[static_cast<std::size_t>(at.table)].name;
}

std::optional<OverviewModel::EntryPlace> OverviewModel::placeOf(int row) const
{
    if (row < 0 || row >= documentRows())
        return std::nullopt;
    const Located at = locate(row);
    return EntryPlace{at.table, IdListModel::rowOfSlot(static_cast<std::int32_t>(at.slot))};
}

const TextChars& OverviewModel::documentChars() const
{
    if (!documentChars_)
        documentChars_.emplace(askDocumentChars_());
    return *documentChars_;
}

// Fills the row's place on the first call and hands back the same object until it is reset. The
// reference lies in derived_, so it does not survive a resize of that vector, and operator[] does
// not check the row.
const OverviewModel::Derived& OverviewModel::derived(int row) const
{
    std::optional<Derived>& known = derived_[static_cast<std::size_t>(row)];
    if (known)
        return *known;
    known.emplace();
    const Game game = document_.game;
    const TData* source = sourceEntryOf(row);
    QString folded;
    // GTA III's one table has no name to match.
    if (game != Game::III) {
        folded = fromCp1252(tableNameOf(row));
        folded.append(QChar(0));
    }
    folded.append(ShownIdentifier(entryOf(row).ID));
    // Adds a text twice, rendered and as stored markup, so a needle finds either form. The zero
    // character before each part keeps a needle from matching across the end of one part and the
    // start of the next.
    const auto addText = [&folded](const std::string& markup, Game of) {
        folded.append(QChar(0));
        AppendOneLineText(folded, RenderedChars(markup, of));
        folded.append(QChar(0));
        AppendOneLineText(folded, markup);
    };
    std::string sourceMarkup;
    if (source)
        sourceMarkup = sourceChars_->display(*source);
    if (row < documentRows()) {
        const TData& entry = entryOf(row);
        const std::string markup = documentChars().display(entry);
        addText(markup, game);
        if (game == Game::III)
            known->findings = FindStoredEntryFindings(game, entry, markup);
        else
            known->tagFindings = FindTagProblems(UnitsOf(entry), game, entry.ID);
        known->marks = marksOf(entry, markup, source, sourceMarkup, game);
    } else {
        known->marks = static_cast<std::uint8_t>(SourceMark::Missing);
    }
    if (source)
        addText(sourceMarkup, source_->game);
    known->folded = FoldedForFilter(std::move(folded));
    return *known;
}

// The first request checks all tables at once, and later rows are answered from that result.
// Entries of one table with the same ID get the same list, as the lookup goes by identifier.
const std::vector<TableFinding>* OverviewModel::keyFindingsOf(int row) const
{
    if (document_.game == Game::III || row >= documentRows())
        return nullptr;
    if (!keyFindings_) {
        // Table by table, so that each finding is its table's even where two share a name.
        TableFile file = FileOfTables(document_.game, document_.tables, document_.unitBits);
        std::vector<KeyFindings> found(file.tables.size());
        for (std::size_t t = 0; t < file.tables.size(); ++t) {
            TableFile one{file.game, {}, file.unitBits};
            one.tables.push_back(std::move(file.tables[t]));
            for (TableFinding& finding : CheckTableFile(one)) {
                if (isKeyFinding(finding.kind))
                    found[t][finding.key].push_back(std::move(finding));
            }
        }
        keyFindings_ = std::move(found);
    }
    const Located at = locate(row);
    const KeyFindings& inTable = (*keyFindings_)[static_cast<std::size_t>(at.table)];
    const auto found = inTable.find(entryOf(row).ID);
    return found == inTable.end() ? nullptr : &found->second;
}

const QString& OverviewModel::foldedRow(int row) const
{
    return derived(row).folded;
}

bool OverviewModel::hasFindings(int row) const
{
    const Derived& known = derived(row);
    // The key findings are asked for last, so a row with findings of its own does not set off the
    // check of all tables.
    return !known.findings.empty() || !known.tagFindings.empty() || keyFindingsOf(row) != nullptr;
}

std::uint8_t OverviewModel::marks(int row) const
{
    return derived(row).marks;
}

QString OverviewModel::shownText(const TData& entry, const TextChars& chars, Game game) const
{
    const std::string markup = chars.display(entry);
    return OneLineText(rawTags_ ? markup : RenderedChars(markup, game));
}

// With raw tags on, only the display text and the tooltip have a value, so no markup is handed out
// for styling.
QVariant OverviewModel::styledCell(const TData& entry, const TextChars& chars, Game game, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return shownText(entry, chars, game);
    if (rawTags_)
        return {};
    if (role == StyledTextDelegate::MarkupRole)
        return bytesOf(chars.display(entry));
    if (role == StyledTextDelegate::GameRole && game != Game::III)
        return static_cast<int>(game);
    return {};
}

// Gathers all three lists: one tag finding and two key findings show 3, and the tooltip has a line
// for each, key findings ahead of tag findings. A count of 0 leaves the cell empty in every role.
// The count goes out as an int, so sorting compares numbers.
QVariant OverviewModel::findingsCell(int row, int role) const
{
    const Derived& known = derived(row);
    const std::vector<TableFinding>* keyFindings = keyFindingsOf(row);
    const std::size_t count =
        known.findings.size() + known.tagFindings.size() + (keyFindings ? keyFindings->size() : 0);
    if (count == 0)
        return {};
    if (role == Qt::DecorationRole)
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        QStringList reasons;
        for (const GameFinding& finding : known.findings)
            reasons << FindingReason(finding, document_.game);
        if (keyFindings) {
            for (const TableFinding& finding : *keyFindings)
                reasons << TableFindingReason(finding, document_.game);
        }
        for (const TableFinding& finding : known.tagFindings)
            reasons << TableFindingReason(finding, document_.game);
        return reasons.join(QLatin1Char('\n'));
    }
    if (role == Qt::DisplayRole)
        return static_cast<int>(count);
    return {};
}

// A row only the source holds still has its table, identifier, source text and mark, while own
// keeps the document's text, length and findings out of it. The row is tested first because
// entryOf() relies on a row in range.
QVariant OverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const bool own = row < documentRows();
    const TData& entry = entryOf(row);
    switch (index.column()) {
    case TableColumn:
        if (role == Qt::DisplayRole)
            return fromCp1252(tableNameOf(row));
        break;
    case KeyColumn:
        // Only the source holds it: a name, not an entry of the document.
        if (role == Qt::ForegroundRole && !own)
            return QGuiApplication::palette().brush(QPalette::PlaceholderText);
        return ShownIdentifierCell(entry.ID, role);
    case TextColumn:
        if (own)
            return styledCell(entry, documentChars(), document_.game, role);
        break;
    case LengthColumn:
        if (own && role == Qt::DisplayRole)
            return static_cast<int>(entry.Text.size());
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case FindingsColumn:
        if (own)
            return findingsCell(row, role);
        break;
    case SourceColumn:
        if (const TData* source = sourceEntryOf(row))
            return styledCell(*source, *sourceChars_, source_->game, role);
        break;
    case MarkColumn:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return MarkWords(derived(row).marks);
        break;
    default: break;
    }
    return {};
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return OverviewColumnTitle(section);
}

// The columns before FindingsColumn hold no words of the interface language, so the change starts
// there. Without a source that is also the last column, 4; with one the range runs to 6. An empty
// model has no index to name, hence the row check.
void OverviewModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, FindingsColumn), index(rowCount() - 1, columnCount() - 1));
}

// The derived rows stay valid: the folded text holds both forms, and findings and marks do not
// depend on rawTags_.
void OverviewModel::setRawTags(bool raw)
{
    if (raw == rawTags_)
        return;
    rawTags_ = raw;
    if (rowCount() > 0)
        emit dataChanged(index(0, TextColumn), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

// The order counts: the old character map and all that was derived through it go first, then the
// source is paired under the current game before the missing entries are sought. The signal comes
// last, when rowCount() already includes the new missing rows and views may read any row.
void OverviewModel::followTexts()
{
    documentChars_.reset();
    for (std::optional<Derived>& known : derived_)
        known.reset();
    keyFindings_.reset();
    indexSource();
    updateMissing();
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace lexivane
