/*
 * Narrows the overview's rows by three conditions that must all hold. Each setter stores its value
 * and has the rows tested again only when that value changed; the test reads what the model
 * derives for a row.
 */
#include "ui/overview_filter.h"

#include "ui/cell_text.h"
#include "ui/overview_model.h"

namespace lexivane {

OverviewFilter::OverviewFilter(OverviewModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model)
{
    setSourceModel(&model);
    // Lengths as numbers, not as text.
    setSortRole(Qt::DisplayRole);
}

void OverviewFilter::setNeedle(const QString& needle)
{
    const QString folded = FoldedForFilter(needle);
    if (folded == needle_)
        return;
    needle_ = folded;
    invalidateRowsFilter();
}

void OverviewFilter::setFindingsOnly(bool only)
{
    if (only == findingsOnly_)
        return;
    findingsOnly_ = only;
    invalidateRowsFilter();
}

void OverviewFilter::setMarks(std::uint8_t marks)
{
    if (marks == marks_)
        return;
    marks_ = marks;
    invalidateRowsFilter();
}

bool OverviewFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (findingsOnly_ && !model_.hasFindings(sourceRow))
        return false;
    // One shared flag is enough: with marks_ at 3, a row marked 6 passes, as 6 & 3 is 2, and a row
    // marked 4 does not.
    if (marks_ != 0 && (model_.marks(sourceRow) & marks_) == 0)
        return false;
    return needle_.isEmpty() || model_.foldedRow(sourceRow).contains(needle_);
}

} // namespace lexivane
