#pragma once

// The overview: every entry of the document in a table beside the main window, filtered as
// the user types, with the rules' findings and, against a source file, what is left to
// translate. Activating a row asks the main window to show that entry.

#include "lang/text_chars.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace lexivane {

class Dialogs;
class Document;
class IdListModel;
class OverviewFilter;
class OverviewModel;

class OverviewWindow final : public QWidget {
    Q_OBJECT

public:
    // The texts are shown through `documentChars`, as OverviewModel takes it.
    OverviewWindow(Dialogs& dialogs, Document& document, IdListModel& list,
                   std::function<TextChars()> documentChars, QWidget* parent = nullptr);

    // All texts again, in the interface language.
    void setTexts();

    OverviewModel& rows() { return *model_; }
    OverviewFilter& shownRows() { return *filter_; }

    QLineEdit* txtFilter;
    QLabel* lblMatches;
    QCheckBox* chkFindingsOnly;
    QCheckBox* chkRawTags;
    QPushButton* cmdCompare;
    QLabel* lblSource;
    QCheckBox* chkMissing;
    QCheckBox* chkUntranslated;
    QCheckBox* chkPlaceholders;
    QTableView* tblEntries;

signals:
    // The entry of row `listRow` of table `table`'s identifier list was activated.
    void entryActivated(int table, int listRow);

private:
    // After another file was opened: the table column for a file of tables only, and no
    // source when the model dropped it.
    void followDocument();
    void compareWith();
    void applyMarkFilter();
    void updateMatchCount();
    void activateRow(const QModelIndex& shown);

    Dialogs& dialogs_;
    const Document& document_;
    OverviewModel* model_;
    OverviewFilter* filter_;
    QString sourceName_;
};

} // namespace lexivane
