#include "ui/overview_model.h"

#include "lang/char_map.h"
#include "lang/entry_table.h"
#include "markup/markup.h"
#include "rules/entry_rules.h"
#include "rules/translation_rules.h"
#include "ui/edit_safety.h"
#include "ui/overview_texts.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/id_list_model.h"
#include "ui/platform/shown_identifier.h"
#include "ui/styled_text_delegate.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QStyle>

#include <algorithm>
#include <unordered_set>

namespace lexivane {

namespace {

std::string sourceKey(const std::string& table, const std::string& id)
{
    std::string key = table;
    key.push_back('\0');
    key.append(id);
    return key;
}

// OneLineText appended to `line`. Latin-1 but for 0x80-0x9F, which Windows-1252 gives other
// letters: many rows are converted at once, so the common case is kept fast.
void appendOneLine(QString& line, std::string_view chars)
{
    const qsizetype start = line.size();
    line.append(QLatin1String(chars.data(), static_cast<qsizetype>(chars.size())));
    for (qsizetype i = start; i < line.size(); ++i) {
        QChar& ch = line[i];
        const char16_t unit = ch.unicode();
        if (unit == u'\r')
            ch = QChar(0x21B5);
        else if (unit == u'\n')
            ch = QChar(0x00B6);
        else if (unit == WideUnitStandIn)
            ch = QChar(0xFFFD);
        else if (unit >= 0x80 && unit <= 0x9F)
            ch = fromCp1252(std::string_view(&chars[static_cast<std::size_t>(i - start)], 1)).front();
    }
}

std::string renderedChars(std::string_view markup)
{
    const StyledText styled = RenderMarkup(markup);
    std::string chars(styled.size(), '\0');
    for (std::size_t i = 0; i < styled.size(); ++i)
        chars[i] = styled[i].ch;
    return chars;
}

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

QString OneLineText(std::string_view chars)
{
    QString line;
    appendOneLine(line, chars);
    return line;
}

QString FoldedForFilter(QString text)
{
    for (QChar& ch : text) {
        const char16_t unit = ch.unicode();
        if (unit < 0x80) {
            if (unit >= u'A' && unit <= u'Z')
                ch = QChar(static_cast<char16_t>(unit + (u'a' - u'A')));
        } else if (!ch.isSurrogate()) {
            // No row holds a character beyond 16 bits: a needle with one matches none anyway.
            ch = ch.toCaseFolded();
        }
    }
    return text;
}

OverviewModel::OverviewModel(Document& document, IdListModel& list, QObject* parent)
    : QAbstractTableModel(parent),
      document_(document)
{
    derived_.resize(static_cast<std::size_t>(documentRows()));
    followList(list);
}

OverviewModel::~OverviewModel() = default;

void OverviewModel::followList(IdListModel& list)
{
    // The list's rows are the first table's, and that table's rows come first here.
    connect(&list, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
    connect(&list, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        derived_.insert(derived_.begin() + first, static_cast<std::size_t>(last - first + 1), std::nullopt);
        endInsertRows();
        updateMissing();
    });
    connect(&list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
    connect(&list, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        derived_.erase(derived_.begin() + first, derived_.begin() + last + 1);
        endRemoveRows();
        updateMissing();
    });
    connect(&list, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                beginMoveRows({}, first, last, {}, to);
            });
    connect(&list, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                const auto begin = derived_.begin();
                if (to > last)
                    std::rotate(begin + first, begin + last + 1, begin + to);
                else
                    std::rotate(begin + to, begin + first, begin + last + 1);
                endMoveRows();
            });
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        beginResetModel();
        missing_.clear();
    });
    connect(&list, &QAbstractItemModel::modelReset, this, [this] {
        derived_.clear();
        derived_.resize(static_cast<std::size_t>(documentRows()));
        endResetModel();
        updateMissing();
    });
    // A rename: the row has moved already.
    connect(&list, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                for (int row = first.row(); row <= last.row(); ++row)
                    forgetRow(row);
                updateMissing();
            });
    connect(&list, &IdListModel::textStored, this, &OverviewModel::forgetRow);
}

void OverviewModel::forgetRow(int row)
{
    derived_[static_cast<std::size_t>(row)].reset();
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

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
    return row >= 0 && !document_.tables.empty() && row < document_.tables.front().entries.EntryCount ? row : -1;
}

const TData* OverviewModel::sourceEntryOf(int row) const
{
    if (!source_)
        return nullptr;
    if (row >= documentRows())
        return missing_[static_cast<std::size_t>(row - documentRows())].entry;
    const auto found = sourceEntries_.find(sourceKey(tableNameOf(row), entryOf(row).ID));
    return found == sourceEntries_.end() ? nullptr : found->second;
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
        appendOneLine(folded, renderedChars(markup));
        folded.append(QChar(0));
        appendOneLine(folded, markup);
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
    return OneLineText(rawTags_ ? markup : renderedChars(markup));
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
        if (const TData* source = sourceEntryOf(row); source && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
            return shownText(source->Text);
        else if (source && role == StyledTextDelegate::MarkupRole && !rawTags_)
            return markupBytes(source->Text);
        break;
    case MarkColumn:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return MarkWords(derived(row).marks);
        break;
    default:
        break;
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

GxtLoadResult OverviewModel::loadSource(const std::filesystem::path& path)
{
    auto source = std::make_unique<Document>();
    const GxtLoadResult result = LoadDocument(path, *source);
    if (!result.loaded)
        return result;
    beginResetModel();
    source_ = std::move(source);
    sourceEntries_.clear();
    for (const GxtTable& table : source_->tables) {
        for (std::int32_t slot = 1; slot <= table.entries.EntryCount; ++slot) {
            const TData& entry = table.entries.Entries[static_cast<std::size_t>(slot)];
            sourceEntries_.try_emplace(sourceKey(table.name, entry.ID), &entry);
        }
    }
    missing_.clear();
    derived_.clear();
    derived_.resize(static_cast<std::size_t>(documentRows()));
    endResetModel();
    updateMissing();
    return result;
}

void OverviewModel::updateMissing()
{
    if (!source_)
        return;
    std::unordered_set<std::string> own;
    for (const GxtTable& table : document_.tables) {
        for (std::int32_t slot = 1; slot <= table.entries.EntryCount; ++slot)
            own.insert(sourceKey(table.name, table.entries.Entries[static_cast<std::size_t>(slot)].ID));
    }
    std::vector<MissingEntry> missing;
    std::unordered_set<std::string> told;
    for (const GxtTable& table : source_->tables) {
        for (std::int32_t slot = 1; slot <= table.entries.EntryCount; ++slot) {
            const TData& entry = table.entries.Entries[static_cast<std::size_t>(slot)];
            const std::string key = sourceKey(table.name, entry.ID);
            if (!own.contains(key) && told.insert(key).second)
                missing.push_back({table.name, &entry});
        }
    }
    if (missing == missing_)
        return;
    const int first = documentRows();
    if (!missing_.empty()) {
        beginRemoveRows({}, first, first + static_cast<int>(missing_.size()) - 1);
        missing_.clear();
        derived_.resize(static_cast<std::size_t>(first));
        endRemoveRows();
    }
    if (!missing.empty()) {
        beginInsertRows({}, first, first + static_cast<int>(missing.size()) - 1);
        missing_ = std::move(missing);
        derived_.resize(derived_.size() + missing_.size());
        endInsertRows();
    }
}

} // namespace lexivane
