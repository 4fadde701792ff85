/*
 * Puts the QSO List form on screen. It builds the table and the buttons, and every user action
 * goes through Run, which calls a QsoListForm handler and then widens the columns to fit. The form
 * drives the table back through this class's row methods, such as InsertRow, SetRow and
 * SetFieldColumns, since it receives *this at construction. Besides the buttons, a store change
 * listener and a wrapped transfer handler refill the list when the stored QSOs change underneath
 * it. The window size is restored from the profile and saved on every close, and column widths are
 * set once, as shares of the table's width, when the dialog first shows.
 */
#include "qso/qso_list_dialog.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QShortcut>
#include <string_view>

#include "app/text_codec.h"
#include "base/fixed_text.h"

namespace carteo {

namespace {
// Ids for OK and Cancel, which are handled here, not by the form; the other buttons use the form's
// own ids. AddButton keys buttons_ and object names by these ids.
constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
// Where the profile keeps the size the dialog was last closed at.
constexpr std::string_view kSizeSection = "QSO List";
}  // namespace

QsoListDialog::QsoListDialog(QWidget* parent, AppState& app, MessageSink& messages,
                             Prompts& prompts, TransferReceiver* receiver)
    : QDialog(parent),
      profile_(app.settings.profile()),
      store_(app.Store()),
      editDialog_(this, app.settings, messages),
      fontChooser_(this, app.settings.customColors),
      colorChooser_(this),
      dlg_(app.Store(), app.qsoStyle, app.settings.customColors, *this, messages, editDialog_,
           YesNoAsker(prompts, this)),
      table_(new QTableWidget(this)) {
  // The bureaus are given before OnInitDialog runs at the end of the constructor.
  dlg_.SetBureaus(app.Countries(), &app.noBureau);
  setWindowTitle(QStringLiteral("QSO List"));
  setSizeGripEnabled(true);

  // Like the buttons, the table is named by its id as a number.
  table_->setObjectName(QString::number(QsoListForm::kList));
  table_->setColumnCount(static_cast<int>(std::size(kQsoColumns)));
  QStringList headings;
  for (const QsoColumn& c : kQsoColumns) headings << QString::fromLatin1(c.heading);
  table_->setHorizontalHeaderLabels(headings);
  for (int c = 0; c < table_->columnCount(); ++c) {
    table_->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // Header clicks do nothing; sorting goes only through "Sort by Call".
  table_->horizontalHeader()->setSectionsClickable(false);
  table_->horizontalHeader()->setStretchLastSection(false);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  table_->setMinimumSize(380, 250);

  QPushButton* ok = AddButton(kOkButton, "OK");
  ok->setDefault(true);
  QPushButton* cancel = AddButton(kCancelButton, "Cancel");
  QPushButton* add = AddButton(QsoListForm::kAddButton, "&Add");
  QPushButton* del = AddButton(QsoListForm::kDeleteButton, "&Delete");
  QPushButton* edit = AddButton(QsoListForm::kEditButton, "&Edit");
  QPushButton* sort = AddButton(QsoListForm::kSortButton, "Sort by Call");
  QPushButton* font = AddButton(QsoListForm::kSelectFontButton, "Select Font");
  QPushButton* color = AddButton(QsoListForm::kColorButton, "");
  // A 12 by 12 swatch with no text; the accessible name is the only name it has.
  color->setFixedSize(12, 12);
  color->setAccessibleName(QStringLiteral("QSO Color"));

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {ok, cancel, add, del, edit, sort, font}) buttons->addWidget(b);
  buttons->addWidget(color, 0, Qt::AlignHCenter);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);

  // The order in which Tab visits the controls.
  QWidget* order[] = {ok, cancel, add, del, edit, table_, font, color, sort};
  // Links each control to the next one in the array: ok to cancel, cancel to add, and so on up to
  // color to sort.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // The form takes back its changes first. QDialog::reject is called directly, bypassing this
  // class's reject, which would accept instead.
  connect(cancel, &QPushButton::clicked, this, [this] {
    Run(&QsoListForm::OnCancel);
    QDialog::reject();
  });
  // The Delete key in the table does what the Delete button does.
  auto* deleteKey = new QShortcut(QKeySequence::Delete, table_);
  // The Delete key acts only while the focus is in the table, so Delete typed in another control
  // keeps its usual meaning.
  deleteKey->setContext(Qt::WidgetWithChildrenShortcut);
  connect(deleteKey, &QShortcut::activated, this, [this] { Run(&QsoListForm::OnDelete); });
  connect(add, &QPushButton::clicked, this, [this] { Run(&QsoListForm::OnAdd); });
  connect(del, &QPushButton::clicked, this, [this] { Run(&QsoListForm::OnDelete); });
  connect(edit, &QPushButton::clicked, this, [this] { Run(&QsoListForm::OnEdit); });
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { Run(&QsoListForm::OnEdit); });
  connect(sort, &QPushButton::clicked, this, [this] { Run(&QsoListForm::OnSortByCall); });
  connect(font, &QPushButton::clicked, this, [this] { dlg_.OnSelectFont(fontChooser_); });
  connect(color, &QPushButton::clicked, this, [this] { dlg_.OnQsoColor(colorChooser_); });

  // Wraps the main frame's handler. Each block goes to it first (the answer is 0 when there is
  // none), then the list is refilled in case the transfer changed the QSOs, and the main frame's
  // answer is returned unchanged.
  transfers_ = std::make_unique<TransferHandlerOverride>(
      receiver, [this](TransferReceiver::Handler mainFrame) {
        return [this, mainFrame](std::uint32_t id, const QByteArray& block) {
          const std::int32_t answer = mainFrame ? mainFrame(id, block) : 0;
          Run(&QsoListForm::RefillList);
          return answer;
        };
      });

  // The list as it is stored: changed by a datagram, a transfer, or another program in the folder.
  listener_ = store_.AddChangeListener([this] { Run(&QsoListForm::OnListChanged); });

  // Runs last, after every button and connection exists, so the form can fill the table and set up
  // the controls.
  dlg_.OnInitDialog();

  const int width = profile_.GetInt(kSizeSection, "Width", 0);
  const int height = profile_.GetInt(kSizeSection, "Height", 0);
  // A width or height of 0 means nothing was saved. expandedTo keeps the size at least the minimum
  // hint: with a hint of 400 by 300, a saved 500 by 200 becomes 500 by 300.
  if (width > 0 && height > 0) resize(QSize(width, height).expandedTo(minimumSizeHint()));
}

QsoListDialog::~QsoListDialog() {
  store_.RemoveChangeListener(listener_);
}

QPushButton* QsoListDialog::button(int id) const {
  const auto it = buttons_.find(id);
  // An unknown id gives null instead of adding an empty entry to the map.
  return it == buttons_.end() ? nullptr : it->second;
}

QPushButton* QsoListDialog::AddButton(int id, const char* text) {
  auto* b = new QPushButton(QString::fromLatin1(text), this);
  b->setObjectName(QString::number(id));
  // No button becomes the default when it gets the focus, so Enter presses only OK, the default.
  b->setAutoDefault(false);
  // A second button with the same id replaces the first one in the map.
  buttons_[id] = b;
  return b;
}

void QsoListDialog::reject() {
  // Escape and the window's close button keep the changes, as they always have; only the Cancel
  // button takes them back.
  QDialog::accept();
}

void QsoListDialog::done(int result) {
  // accept, reject and the Cancel button all end in done, so the size is saved however the dialog
  // closes.
  profile_.WriteInt(kSizeSection, "Width", width());
  profile_.WriteInt(kSizeSection, "Height", height());
  QDialog::done(result);
}

void QsoListDialog::Run(void (QsoListForm::*handler)()) {
  (dlg_.*handler)();
  // The handler may have changed the texts, so the columns are widened afterwards.
  FitColumns();
}

void QsoListDialog::FitColumns() {
  for (int c = 0; c < table_->columnCount(); ++c) {
    // Columns only grow: a column 120 pixels wide whose contents need 80 stays at 120, and one
    // whose contents need 150 becomes 150.
    const int before = table_->columnWidth(c);
    table_->resizeColumnToContents(c);
    if (table_->columnWidth(c) < before) table_->setColumnWidth(c, before);
  }
}

void QsoListDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first show sets the shares; later shows keep the widths the user dragged.
  if (columnsSized_) return;
  // The widths are shares of the table's client area as it is when the dialog first shows.
  columnsSized_ = true;
  const int width = table_->maximumViewportSize().width();
  // The mark column, when there is one, takes the width of its texts.
  const int shared = static_cast<int>(std::size(kQsoColumns) + dlg_.FieldColumns().size());
  for (int c = 0; c < shared; ++c) {
    table_->setColumnWidth(c, QsoColumnWidth(c, width, dlg_.FieldColumns()));
  }
  FitColumns();
}

void QsoListDialog::DeleteAllRows() {
  table_->setRowCount(0);
}

QStringList QsoListDialog::RowTexts(const QsoRecord& record) const {
  QStringList texts;
  // The texts follow the table's column layout, with the fixed columns, then the field columns,
  // then the mark. Fixed texts are Cp1252, field values UTF-8 and the mark Latin-1.
  for (std::string_view text : FieldTexts(record)) texts << FromCp1252(text);
  for (QsoField field : dlg_.FieldColumns()) {
    const std::string_view value = record.fields.Get(field);
    texts << QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
  }
  if (dlg_.HasMarkColumn()) {
    const std::string_view mark = dlg_.RowMark(record);
    texts << QString::fromLatin1(mark.data(), static_cast<qsizetype>(mark.size()));
  }
  return texts;
}

void QsoListDialog::InsertRow(int row, const QsoRecord& record) {
  table_->insertRow(row);
  const QStringList texts = RowTexts(record);
  for (int c = 0; c < texts.size(); ++c) {
    auto* item = new QTableWidgetItem(texts[c]);
    // The first cell records the row index at which the row was inserted.
    if (c == 0) item->setData(Qt::UserRole, row);
    table_->setItem(row, c, item);
  }
}

void QsoListDialog::SetRow(int row, const QsoRecord& record) {
  const QStringList texts = RowTexts(record);
  for (int c = 0; c < texts.size(); ++c) {
    // Cells that have no item are skipped; SetRow never creates one.
    if (QTableWidgetItem* item = table_->item(row, c)) item->setText(texts[c]);
  }
}

void QsoListDialog::SetFieldColumns(std::span<const QsoField> fields) {
  const int first = static_cast<int>(std::size(kQsoColumns));
  const int end = first + static_cast<int>(fields.size());
  // One column for each fixed column and each field, plus one for the mark: with two fields and a
  // mark column, three more than kQsoColumns holds.
  table_->setColumnCount(end + (dlg_.HasMarkColumn() ? 1 : 0));
  if (dlg_.HasMarkColumn()) {
    table_->setHorizontalHeaderItem(end, new QTableWidgetItem(QStringLiteral("Bureau")));
    table_->horizontalHeaderItem(end)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  for (int c = first; c < end; ++c) {
    const std::string_view caption = RowOf(fields[static_cast<std::size_t>(c - first)]).caption;
    auto* heading = new QTableWidgetItem(
        QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    heading->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->setHorizontalHeaderItem(c, heading);
    // Before the first show the widths are left to showEvent; after it, each field column gets its
    // share at once.
    if (columnsSized_) {
      table_->setColumnWidth(c, QsoColumnWidth(c, table_->maximumViewportSize().width(), fields));
    }
  }
}

int QsoListDialog::SelectedCount() {
  // With rows selected whole, selectedRows counts each selected row once.
  return static_cast<int>(table_->selectionModel()->selectedRows().size());
}

bool QsoListDialog::IsSelected(int row) {
  // An invalid parent index addresses the table's top level, where all its rows are.
  return table_->selectionModel()->isRowSelected(row, QModelIndex());
}

void RunQsoListDialog(QWidget* parent, AppState& app, MessageSink& messages, Prompts& prompts,
                      TransferReceiver* receiver) {
  QsoListDialog dialog(parent, app, messages, prompts, receiver);
  // Modal; the dialog is destroyed on return, and its destructor removes its store listener.
  dialog.exec();
}

}  // namespace carteo
