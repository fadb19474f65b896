/*
 * Adds, renames and deletes tables of a document, and takes each of these back. A constructor
 * records the places and names that both directions need; change() and changeBack() then pass a
 * lambda to the ShowTables callback, together with the index of the table to show once the lambda
 * has run. Tables are known by index alone, so a step fits only the list as the step before it
 * left it. Deleted tables live in the step until they are put back.
 */
#include "ui/table_undo_commands.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace lexivane {

TableStep::TableStep(Document& document, ShowTables showTables)
    : DocumentStep(document), showTables_(std::move(showTables))
{}

GxtTable& TableStep::tableAt(std::size_t index)
{
    // vector's operator[] does not check its index. A negative int cast to size_t becomes huge and
    // is refused here too.
    if (index >= document_.tables.size())
        throw std::out_of_range("no table " + std::to_string(index) + " in the file");
    return document_.tables[index];
}

// The size before the table is added is the index it will get: with three tables, the new one is
// 3.
NewTableStep::NewTableStep(Document& document, ShowTables showTables, int shownBefore, std::string name)
    : TableStep(document, std::move(showTables)),
      shownBefore_(shownBefore),
      index_(static_cast<int>(document.tables.size())),
      name_(std::move(name))
{}

void NewTableStep::change()
{
    // name_ is copied, not moved, because redo runs this again.
    showTables_(index_, [this] { document_.tables.push_back(GxtTable{name_, {}, {}}); });
}

void NewTableStep::changeBack()
{
    // Relies on the new table being last again, with later steps already taken back.
    showTables_(shownBefore_, [this] { document_.tables.pop_back(); });
}

// The old name is read through tableAt(), so a bad index throws before a step exists.
RenameTableStep::RenameTableStep(Document& document, ShowTables showTables, int index, std::string name)
    : TableStep(document, std::move(showTables)),
      index_(index),
      name_(std::move(name)),
      nameBefore_(tableAt(static_cast<std::size_t>(index)).name)
{}

void RenameTableStep::change()
{
    showTables_(index_, [this] { tableAt(static_cast<std::size_t>(index_)).name = name_; });
}

void RenameTableStep::changeBack()
{
    showTables_(index_, [this] { tableAt(static_cast<std::size_t>(index_)).name = nameBefore_; });
}

DeleteTableStep::DeleteTableStep(Document& document, ShowTables showTables, int index)
    : TableStep(document, std::move(showTables)), index_(index)
{
    // MAIN stays: the game cannot do without it.
    if (index < 1 || static_cast<std::size_t>(index) >= document.tables.size())
        throw std::out_of_range("no table " + std::to_string(index) + " to delete");
}

void DeleteTableStep::change()
{
    // index_ is at least 1, so there is a table before it to show.
    showTables_(index_ - 1, [this] {
        // Moved out whole first; erase then drops only the emptied shell.
        deleted_ = std::move(tableAt(static_cast<std::size_t>(index_)));
        document_.tables.erase(std::next(document_.tables.begin(), index_));
    });
}

void DeleteTableStep::changeBack()
{
    showTables_(index_, [this] {
        // An index equal to the size is allowed: of three tables the last, 2, goes back at the end
        // of the two left.
        if (static_cast<std::size_t>(index_) > document_.tables.size())
            throw std::out_of_range("no place " + std::to_string(index_) + " to put a table back into");
        document_.tables.insert(std::next(document_.tables.begin(), index_), std::move(deleted_));
    });
}

DeleteTablesStep::DeleteTablesStep(Document& document, ShowTables showTables, int shownBefore,
                                   std::vector<int> indices)
    : TableStep(document, std::move(showTables)), shownBefore_(shownBefore), indices_(std::move(indices))
{
    // In a strictly ascending list the first and last index bound all the others, so only these
    // two are checked against the range.
    const auto tables = static_cast<int>(document.tables.size());
    // MAIN stays: the game cannot do without it.
    if (indices_.empty() || !std::is_sorted(indices_.begin(), indices_.end())
        || std::adjacent_find(indices_.begin(), indices_.end()) != indices_.end() || indices_.front() < 1
        || indices_.back() >= tables)
        throw std::out_of_range("no such tables to delete");
    if (std::binary_search(indices_.begin(), indices_.end(), shownBefore_)) {
        shownAfter_ = 0;
    } else {
        // Counts the deleted tables before the one shown: with 1 and 3 deleted, table 4 becomes 2
        // and table 2 becomes 1.
        const auto before = std::lower_bound(indices_.begin(), indices_.end(), shownBefore_);
        shownAfter_ = shownBefore_ - static_cast<int>(std::distance(indices_.begin(), before));
    }
}

void DeleteTablesStep::change()
{
    showTables_(shownAfter_, [this] {
        // Every table there before anything moves.
        tableAt(static_cast<std::size_t>(indices_.back()));
        // Space is reserved before the first move, so a failed allocation leaves the document
        // whole.
        std::vector<GxtTable> deleted;
        deleted.reserve(indices_.size());
        for (const int index : indices_)
            deleted.push_back(std::move(document_.tables[static_cast<std::size_t>(index)]));
        // From the last, so that the places of the ones before stay as they were.
        for (std::size_t i = indices_.size(); i-- > 0;)
            document_.tables.erase(std::next(document_.tables.begin(), indices_[i]));
        deleted_ = std::move(deleted);
    });
}

void DeleteTablesStep::changeBack()
{
    showTables_(shownBefore_, [this] {
        // The full list must reach past the highest index: three tables left and two to put back
        // make five, enough for index 3.
        if (document_.tables.size() + deleted_.size() <= static_cast<std::size_t>(indices_.back()))
            throw std::out_of_range("no place " + std::to_string(indices_.back())
                                    + " to put a table back into");
        // From the first, so that each goes back to the place it had among all of them.
        for (std::size_t i = 0; i < indices_.size(); ++i)
            document_.tables.insert(std::next(document_.tables.begin(), indices_[i]), std::move(deleted_[i]));
        // Only moved-from shells are left; redo fills the list anew.
        deleted_.clear();
    });
}

} // namespace lexivane
