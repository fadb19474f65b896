#include "ui/overview_model.h"

#include "lang/char_map.h"
#include "lang/entry_table.h"
#include "rules/entry_rules.h"
#include "rules/translation_rules.h"
#include "ui/cell_text.h"
#include "ui/edit_safety.h"
#include "ui/overview_texts.h"
#include "ui/platform/id_list_model.h"
#include "ui/platform/shown_identifier.h"
#include "ui/styled_text_delegate.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QStyle>

namespace lexivane {

namespace {

QByteArray markupBytes(const std::string& fileText)
{
    const std::string markup = MapChars(fileText, MapToDisplay);
    return QByteArray(markup.data(), static_cast<qsizetype>(markup.size()));
}

std::uint8_t marksOf(const TData& entry, const std::string& markup, const TData* source)
{
    if (!source)
        return 0;
    const std::string sourceMarkup = MapChars(source->Text, MapToDisplay);
    const TranslationComparison compared =
        CompareTranslation({sourceMarkup, source->Units}, {markup, entry.Units});
    std::uint8_t marks = 0;
    if (compared.sameText)
        marks |= static_cast<std::uint8_t>(SourceMark::Untranslated);
    if (compared.placeholdersDiffer)
        marks |= static_cast<std::uint8_t>(SourceMark::PlaceholdersChanged);
    return marks;
}

} // namespace

OverviewModel::OverviewModel(Document& document, IdListModel& list, QObject* parent)
    : QAbstractTableModel(parent), document_(document)
{
    derived_.resize(static_cast<std::size_t>(documentRows()));
    followList(list);
}

OverviewModel::~OverviewModel() = default;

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
    return hasSource() ? ColumnCount : SourceColumn;
}

const TData& OverviewModel::entryOf(int row) const
{
    for (const GxtTable& table : document_.tables) {
        if (row < table.entries.EntryCount)
            return table.entries.Entries[static_cast<std::size_t>(row + 1)];
        row -= table.entries.EntryCount;
    }
    return *missing_[static_cast<std::size_t>(row)].entry;
}

const std::string& OverviewModel::tableNameOf(int row) const
{
    for (const GxtTable& table : document_.tables) {
        if (row < table.entries.EntryCount)
            return table.name;
        row -= table.entries.EntryCount;
    }
    return missing_[static_cast<std::size_t>(row)].table;
}

int OverviewModel::listRow(int row) const
{
    return row >= 0 && !document_.tables.empty() && row < document_.tables.front().entries.EntryCount ? row
                                                                                                      : -1;
}

const OverviewModel::Derived& OverviewModel::derived(int row) const
{
    std::optional<Derived>& known = derived_[static_cast<std::size_t>(row)];
    if (known)
        return *known;
    known.emplace();
    const TData* source = sourceEntryOf(row);
    QString folded = ShownIdentifier(entryOf(row).ID);
    const auto addText = [&folded](const std::string& markup) {
        folded.append(QChar(0));
        AppendOneLineText(folded, RenderedChars(markup));
        folded.append(QChar(0));
        AppendOneLineText(folded, markup);
    };
    if (row < documentRows()) {
        const TData& entry = entryOf(row);
        const std::string markup = MapChars(entry.Text, MapToDisplay);
        addText(markup);
        known->findings = FindStoredEntryFindings(document_.game, entry, markup);
        known->marks = marksOf(entry, markup, source);
    } else {
        known->marks = static_cast<std::uint8_t>(SourceMark::Missing);
    }
    if (source)
        addText(MapChars(source->Text, MapToDisplay));
    known->folded = FoldedForFilter(std::move(folded));
    return *known;
}

const QString& OverviewModel::foldedRow(int row) const
{
    return derived(row).folded;
}

bool OverviewModel::hasFindings(int row) const
{
    return !derived(row).findings.empty();
}

std::uint8_t OverviewModel::marks(int row) const
{
    return derived(row).marks;
}

QString OverviewModel::shownText(const std::string& fileText) const
{
    const std::string markup = MapChars(fileText, MapToDisplay);
    return OneLineText(rawTags_ ? markup : RenderedChars(markup));
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const bool own = row < documentRows();
    const TData& entry = entryOf(row);
    switch (index.column()) {
    case KeyColumn:
        if (role == Qt::DisplayRole)
            return ShownIdentifier(entry.ID);
        // Only the source holds it: a name, not an entry of the document.
        if (role == Qt::ForegroundRole && !own)
            return QGuiApplication::palette().brush(QPalette::PlaceholderText);
        break;
    case TextColumn:
        if (own && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
            return shownText(entry.Text);
        if (own && role == StyledTextDelegate::MarkupRole && !rawTags_)
            return markupBytes(entry.Text);
        break;
    case LengthColumn:
        if (own && role == Qt::DisplayRole)
            return static_cast<int>(entry.Text.size());
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case FindingsColumn: {
        if (!own)
            break;
        const std::vector<GameFinding>& findings = derived(row).findings;
        if (findings.empty())
            break;
        if (role == Qt::DecorationRole)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
            QStringList reasons;
            for (const GameFinding& finding : findings)
                reasons << FindingReason(finding);
            return reasons.join(QLatin1Char('\n'));
        }
        if (role == Qt::DisplayRole)
            return static_cast<int>(findings.size());
        break;
    }
    case SourceColumn:
        if (const TData* source = sourceEntryOf(row);
            source && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
            return shownText(source->Text);
        else if (source && role == StyledTextDelegate::MarkupRole && !rawTags_)
            return markupBytes(source->Text);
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

void OverviewModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, FindingsColumn), index(rowCount() - 1, columnCount() - 1));
}

void OverviewModel::setRawTags(bool raw)
{
    if (raw == rawTags_)
        return;
    rawTags_ = raw;
    if (rowCount() > 0)
        emit dataChanged(index(0, TextColumn), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

} // namespace lexivane
