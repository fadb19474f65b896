#include "ui/platform/id_list_model.h"

#include "ui/platform/cp1252.h"

namespace lexivane {

int IdListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ids_.size());
}

QVariant IdListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return fromCp1252(id(index.row()));
}

void IdListModel::setIds(std::vector<std::string> ids)
{
    beginResetModel();
    ids_ = std::move(ids);
    endResetModel();
}

void IdListModel::clear()
{
    setIds({});
}

const std::string& IdListModel::id(int row) const
{
    return ids_.at(static_cast<std::size_t>(row));
}

} // namespace lexivane
