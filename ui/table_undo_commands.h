#pragma once

// New, rename and delete table as steps of the window's undo stack, for a file of tables. A
// step changes the document's list of tables through `ShowTables`, which the window gives it:
// the list and the picker start afresh around the change, showing the table the step names.

#include "lang/document.h"
#include "ui/document_step.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace lexivane {

// Runs `change` on the document's tables, then shows table `show` of the result without an
// entry picked.
using ShowTables = std::function<void(int show, const std::function<void()>& change)>;

class TableStep : public DocumentStep {
public:
    int rowToShow(bool) const final { return -1; }

protected:
    TableStep(Document& document, ShowTables showTables);

    GxtTable& tableAt(std::size_t index);

    ShowTables showTables_;
};

// New: an empty table `name` at the end, shown; taken back, table `shownBefore` is shown again.
class NewTableStep final : public TableStep {
public:
    NewTableStep(Document& document, ShowTables showTables, int shownBefore, std::string name);
    int tableToShow(bool undone) const override { return undone ? shownBefore_ : index_; }

private:
    void change() override;
    void changeBack() override;

    int shownBefore_;
    int index_;
    std::string name_;
};

// Rename: table `index` is called `name`; taken back, its old name again.
class RenameTableStep final : public TableStep {
public:
    RenameTableStep(Document& document, ShowTables showTables, int index, std::string name);
    int tableToShow(bool) const override { return index_; }

private:
    void change() override;
    void changeBack() override;

    int index_;
    std::string name_;
    std::string nameBefore_;
};

// Delete: table `index` goes with its entries, the one before it shown; taken back, the table
// stands where it stood, as it was.
class DeleteTableStep final : public TableStep {
public:
    DeleteTableStep(Document& document, ShowTables showTables, int index);
    int tableToShow(bool undone) const override { return undone ? index_ : index_ - 1; }

private:
    void change() override;
    void changeBack() override;

    int index_;
    GxtTable deleted_;
};

// Delete of several tables at once, as Save removes the empty ones: tables `indices` (each
// after MAIN, ascending) go in one step. The table shown before stays shown where it stays,
// MAIN where it goes; taken back, every table stands where it stood and the one shown before
// is shown again.
class DeleteTablesStep final : public TableStep {
public:
    DeleteTablesStep(Document& document, ShowTables showTables, int shownBefore, std::vector<int> indices);
    int tableToShow(bool undone) const override { return undone ? shownBefore_ : shownAfter_; }

private:
    void change() override;
    void changeBack() override;

    int shownBefore_;
    int shownAfter_;
    std::vector<int> indices_;
    // While the step is done: the tables it deleted, in the order of `indices_`.
    std::vector<GxtTable> deleted_;
};

} // namespace lexivane
