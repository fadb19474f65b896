#pragma once

// The identifiers shown in lstID, kept as the 8-bit strings the entry table holds.
// A plain vector behind a list model loads a full table of 16384 identifiers at once.

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace lexivane {

class IdListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces all items in one reset.
    void setIds(std::vector<std::string> ids);
    void clear();
    // One row at a time, so that the view keeps its place: the new identifier in `row`,
    // row `row` removed, and row `from` renamed and moved to `to` (its row once it has moved).
    void insertId(int row, std::string id);
    void removeId(int row);
    void renameId(int from, int to, std::string id);
    const std::string& id(int row) const;

private:
    std::vector<std::string> ids_;
};

} // namespace lexivane
