/*
 * Puts a filtered, sortable table of the document's entries into a window of its own. Typed text,
 * the findings box and the mark boxes go to the filter, which sits between the model and the
 * table; the raw-tags box and a source to compare with go to the model. The count label is
 * refreshed from the row signals of both, so changes made in the main window reach it as well. The
 * source's file name is kept here while the source itself is in the model, and followDocument
 * brings the two together again after a model reset.
 */
#include "ui/overview_window.h"

#include "lang/document.h"
#include "ui/accessible_names.h"
#include "ui/interface_texts.h"
#include "ui/overview_filter.h"
#include "ui/overview_model.h"
#include "ui/overview_texts.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/file_error_texts.h"
#include "ui/platform/file_names.h"
#include "ui/platform/messages.h"
#include "ui/styled_text_delegate.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace lexivane {

namespace {

// Rows that the first height leaves room for; the user can resize the window afterwards.
constexpr int ShownRows = 20;

} // namespace

// Members are initialised in the order the header declares them: model_ has to stay before
// filter_, which is built on *model_. The widgets, the model and the filter are children of this
// window and are deleted with it.
OverviewWindow::OverviewWindow(Dialogs& dialogs, Document& document, IdListModel& list,
                               std::function<TextChars()> documentChars, QWidget* parent)
    : QWidget(parent, Qt::Window),
      txtFilter(new QLineEdit(this)),
      lblMatches(new QLabel(this)),
      chkFindingsOnly(new QCheckBox(this)),
      chkRawTags(new QCheckBox(this)),
      cmdCompare(new QPushButton(this)),
      lblSource(new QLabel(this)),
      chkMissing(new QCheckBox(this)),
      chkUntranslated(new QCheckBox(this)),
      chkPlaceholders(new QCheckBox(this)),
      tblEntries(new QTableView(this)),
      dialogs_(dialogs),
      document_(document),
      model_(new OverviewModel(document, list, std::move(documentChars), this)),
      filter_(new OverviewFilter(*model_, this))
{
    // The accessibility test recognises the window's own controls by a non-empty object name, so a
    // new control needs one as well.
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    lblMatches->setObjectName(QStringLiteral("lblMatches"));
    chkFindingsOnly->setObjectName(QStringLiteral("chkFindingsOnly"));
    chkRawTags->setObjectName(QStringLiteral("chkRawTags"));
    cmdCompare->setObjectName(QStringLiteral("cmdCompare"));
    lblSource->setObjectName(QStringLiteral("lblSource"));
    chkMissing->setObjectName(QStringLiteral("chkMissing"));
    chkUntranslated->setObjectName(QStringLiteral("chkUntranslated"));
    chkPlaceholders->setObjectName(QStringLiteral("chkPlaceholders"));
    tblEntries->setObjectName(QStringLiteral("tblEntries"));
    txtFilter->setClearButtonEnabled(true);
    // Closing the main window ends the program, also while the overview stays open.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The two rows are made without a parent; addLayout hands them to the window's layout.
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(txtFilter, 1);
    filterRow->addWidget(lblMatches);
    filterRow->addWidget(chkFindingsOnly);
    filterRow->addWidget(chkRawTags);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(cmdCompare);
    sourceRow->addWidget(lblSource, 1);
    sourceRow->addWidget(chkMissing);
    sourceRow->addWidget(chkUntranslated);
    sourceRow->addWidget(chkPlaceholders);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addLayout(sourceRow);
    layout->addWidget(tblEntries, 1);

    // The model is set before the widths further down, because a header ignores the width of a
    // section it does not have. Delegates are kept by column number, so the source column gets its
    // own here, before a source brings that column into being.
    tblEntries->setModel(filter_);
    auto* styled = new StyledTextDelegate(tblEntries);
    tblEntries->setItemDelegateForColumn(OverviewModel::TextColumn, styled);
    tblEntries->setItemDelegateForColumn(OverviewModel::SourceColumn, styled);
    // One line of text a row, about twenty of them in the window's first size.
    tblEntries->verticalHeader()->setDefaultSectionSize(tblEntries->fontMetrics().height() + 6);
    tblEntries->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblEntries->setSelectionMode(QAbstractItemView::SingleSelection);
    tblEntries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The document's order until a header is clicked: no sorting of every row at the start.
    tblEntries->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the header's indicator, so the indicator has to be cleared
    // before this call.
    tblEntries->setSortingEnabled(true);
    tblEntries->setWordWrap(false);
    tblEntries->verticalHeader()->hide();
    // One line a row: every row the same height, which a long table needs to scroll at once.
    tblEntries->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblEntries->horizontalHeader()->setStretchLastSection(true);
    tblEntries->setColumnWidth(OverviewModel::TableColumn, 70);
    tblEntries->setColumnWidth(OverviewModel::KeyColumn, 90);
    tblEntries->setColumnWidth(OverviewModel::TextColumn, 380);
    tblEntries->setColumnWidth(OverviewModel::LengthColumn, 55);
    tblEntries->setColumnWidth(OverviewModel::FindingsColumn, 80);

    // Needle and findings decide which rows pass, so they go to the filter; raw tags change what a
    // cell shows, so that box goes to the model.
    connect(txtFilter, &QLineEdit::textChanged, filter_, &OverviewFilter::setNeedle);
    connect(chkFindingsOnly, &QCheckBox::toggled, filter_, &OverviewFilter::setFindingsOnly);
    connect(chkRawTags, &QCheckBox::toggled, model_, &OverviewModel::setRawTags);
    // A file that cannot be read is told as the main window tells it, and changes nothing.
    connect(cmdCompare, &QPushButton::clicked, this,
            [this] { runGuarded(dialogs_, this, [this] { compareWith(); }); });
    // One slot serves the three boxes, because the filter takes the marks as one set.
    for (QCheckBox* mark : {chkMissing, chkUntranslated, chkPlaceholders})
        connect(mark, &QCheckBox::toggled, this, &OverviewWindow::applyMarkFilter);
    connect(tblEntries, &QTableView::activated, this, &OverviewWindow::activateRow);
    connect(filter_, &QAbstractItemModel::rowsInserted, this, &OverviewWindow::updateMatchCount);
    connect(filter_, &QAbstractItemModel::rowsRemoved, this, &OverviewWindow::updateMatchCount);
    connect(filter_, &QAbstractItemModel::modelReset, this, &OverviewWindow::updateMatchCount);
    connect(filter_, &QAbstractItemModel::layoutChanged, this, &OverviewWindow::updateMatchCount);
    // The filter drops a row before the document has: the count of all rows comes after.
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &OverviewWindow::updateMatchCount);
    connect(model_, &QAbstractItemModel::modelReset, this, &OverviewWindow::followDocument);
    // The document may already be open, and no reset announces it. The source name is still empty,
    // so this call just shows or hides the table column.
    followDocument();

    // Has to run before the size is worked out: the captions count towards the size hints.
    setTexts();
    const int rowHeight = tblEntries->verticalHeader()->defaultSectionSize();
    // The layout's height with the table's own hint replaced by header, rows and the frame's two
    // edges. With rows 22 pixels high, the twenty of them take 440.
    resize(820, sizeHint().height() - tblEntries->sizeHint().height()
                    + tblEntries->horizontalHeader()->sizeHint().height() + ShownRows * rowHeight
                    + 2 * tblEntries->frameWidth());
}

// Also run after a source is accepted or dropped, since caption and mark boxes depend on it.
// sourceName_ must be up to date before the call.
void OverviewWindow::setTexts()
{
    setWindowTitle(OverviewTitle());
    txtFilter->setPlaceholderText(FilterPlaceholder());
    chkFindingsOnly->setText(FindingsOnlyText());
    chkRawTags->setText(RawTagsText());
    cmdCompare->setText(CompareWithText());
    lblSource->setText(sourceName_.isEmpty() ? NoSourceText() : SourceFileText(sourceName_));
    chkMissing->setText(MissingText());
    chkUntranslated->setText(UntranslatedText());
    chkPlaceholders->setText(PlaceholdersChangedText());
    const bool compared = model_->hasSource();
    for (QCheckBox* mark : {chkMissing, chkUntranslated, chkPlaceholders})
        mark->setEnabled(compared);
    model_->retranslate();
    // The count is worded in the interface language, so it is set again even though no row
    // changed.
    updateMatchCount();
    nameControls(*this);
}

// Cancelling, a failed read and a source of the other kind all return before sourceName_ changes,
// so the caption keeps naming the earlier source, if there is one.
void OverviewWindow::compareWith()
{
    FileDialog dialog;
    // The button's caption carries a mnemonic sign, which a dialog title would show: "&Compare
    // with…" becomes "Compare with…".
    dialog.title = CompareWithText().remove(QLatin1Char('&'));
    dialog.filter = LangText(11);
    dialog.defaultExtension = QStringLiteral("gxt");
    if (!dialogs_.runFileDialog(this, dialog))
        return;
    const OverviewModel::SourceLoad result = model_->loadSource(filePathOf(dialog.fileName));
    if (!result.read.loaded) {
        showPlainMessage(dialogs_, this, RefusalText(result.read.refusal));
        return;
    }
    if (result.otherKind) {
        showMessageDialog(dialogs_, this, MessageIcon::Warning,
                          OtherKindOfSourceText(QFileInfo(dialog.fileName).fileName(),
                                                document_.game != Game::III));
        return;
    }
    sourceName_ = QFileInfo(dialog.fileName).fileName();
    setTexts();
    // The two texts share the room the other columns leave, the marks keeping theirs.
    const int marksWidth = 150;
    // With a viewport of 820 and the table column hidden, 820 - 150 - 90 - 55 - 80 leaves 445, so
    // each text gets 222. In a narrow window both stay at 150 and the table scrolls sideways.
    // Widths the user dragged for these two columns are replaced at each accepted comparison.
    int room = tblEntries->viewport()->width() - marksWidth;
    for (const int other : {OverviewModel::TableColumn, OverviewModel::KeyColumn, OverviewModel::LengthColumn,
                            OverviewModel::FindingsColumn}) {
        if (!tblEntries->isColumnHidden(other))
            room -= tblEntries->columnWidth(other);
    }
    tblEntries->setColumnWidth(OverviewModel::TextColumn, std::max(150, room / 2));
    tblEntries->setColumnWidth(OverviewModel::SourceColumn, std::max(150, room / 2));
}

// The marks are flags: a row with one of the chosen marks passes, and 0 means that marks do not
// restrict the rows.
void OverviewWindow::applyMarkFilter()
{
    std::uint8_t marks = 0;
    if (chkMissing->isChecked())
        marks |= static_cast<std::uint8_t>(SourceMark::Missing);
    if (chkUntranslated->isChecked())
        marks |= static_cast<std::uint8_t>(SourceMark::Untranslated);
    if (chkPlaceholders->isChecked())
        marks |= static_cast<std::uint8_t>(SourceMark::PlaceholdersChanged);
    filter_->setMarks(marks);
}

// The total is the model's, so it includes source entries the document lacks: four entries and one
// missing make 5.
void OverviewWindow::updateMatchCount()
{
    lblMatches->setText(MatchCountText(filter_->rowCount(), model_->rowCount()));
}

void OverviewWindow::followDocument()
{
    tblEntries->setColumnHidden(OverviewModel::TableColumn, document_.game == Game::III);
    // Nothing to tidy up when the source is still loaded or when none was ever named.
    if (model_->hasSource() || sourceName_.isEmpty())
        return;
    sourceName_.clear();
    // setTexts disables these boxes without a source, and a box left checked would go on filtering
    // with no way to uncheck it. Each change reaches the filter through applyMarkFilter.
    for (QCheckBox* mark : {chkMissing, chkUntranslated, chkPlaceholders})
        mark->setChecked(false);
    setTexts();
}

// `shown` belongs to the filter and has to be mapped back: with one match left, shown row 0 may be
// model row 2. A row for which the model gives no place emits nothing.
void OverviewWindow::activateRow(const QModelIndex& shown)
{
    if (const auto place = model_->placeOf(filter_->mapToSource(shown).row()))
        emit entryActivated(place->table, place->row);
}

} // namespace lexivane
