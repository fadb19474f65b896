#pragma once

// The overview's rows that match what the user typed and the switches: a needle matched
// case-folded against an identifier and its texts, entries with findings only, and the marks
// of the comparison with a source file.

#include <QSortFilterProxyModel>

#include <cstdint>

namespace lexivane {

class OverviewModel;

class OverviewFilter final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit OverviewFilter(OverviewModel& model, QObject* parent = nullptr);

    // Matched as QString::toCaseFolded folds it: every letter of the map, umlauts too.
    void setNeedle(const QString& needle);
    void setFindingsOnly(bool only);
    // SourceMark flags: a row shows when it has one of them; 0 for every row.
    void setMarks(std::uint8_t marks);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const OverviewModel& model_;
    QString needle_;
    bool findingsOnly_ = false;
    std::uint8_t marks_ = 0;
};

} // namespace lexivane
