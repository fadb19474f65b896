#include "ui/table_undo_commands.h"

#include <iterator>
#include <stdexcept>
#include <utility>

namespace lexivane {

TableStep::TableStep(Document& document, ShowTables showTables)
    : DocumentStep(document), showTables_(std::move(showTables))
{}

GxtTable& TableStep::tableAt(std::size_t index)
{
    if (index >= document_.tables.size())
        throw std::out_of_range("no table " + std::to_string(index) + " in the file");
    return document_.tables[index];
}

NewTableStep::NewTableStep(Document& document, ShowTables showTables, int shownBefore, std::string name)
    : TableStep(document, std::move(showTables)),
      shownBefore_(shownBefore),
      index_(static_cast<int>(document.tables.size())),
      name_(std::move(name))
{}

void NewTableStep::change()
{
    showTables_(index_, [this] { document_.tables.push_back(GxtTable{name_, {}, {}}); });
}

void NewTableStep::changeBack()
{
    showTables_(shownBefore_, [this] { document_.tables.pop_back(); });
}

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
    showTables_(index_ - 1, [this] {
        deleted_ = std::move(tableAt(static_cast<std::size_t>(index_)));
        document_.tables.erase(std::next(document_.tables.begin(), index_));
    });
}

void DeleteTableStep::changeBack()
{
    showTables_(index_, [this] {
        if (static_cast<std::size_t>(index_) > document_.tables.size())
            throw std::out_of_range("no place " + std::to_string(index_) + " to put a table back into");
        document_.tables.insert(std::next(document_.tables.begin(), index_), std::move(deleted_));
    });
}

} // namespace lexivane
