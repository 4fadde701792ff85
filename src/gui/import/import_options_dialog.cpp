/*
 * Lays out the Import Options dialog over its own copy of ImportOptions. It has a date check over
 * year, month and day edits, a group of QSO-sent radio buttons, a QSO range check with two bound
 * edits and an include-printed check, beside an OK/Cancel column. The constructor fills the
 * controls from options_.ToControls and applies the enabling rules, and the date and range checks
 * reapply them on each click. ReadControls gathers every control into an ImportOptionsControls.
 * Both the enabling rules and SaveFields use it; in SaveFields, options_.FromControls either takes
 * the values or returns the field and message to refuse with.
 */
#include "import/import_options_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_column.h"

namespace carteo {

using F = ImportOptionsField;

ImportOptionsDialog::ImportOptionsDialog(QWidget* parent, const ImportOptions& initial,
                                         Settings& settings, MessageSink& messages)
    : PropertyDialogFields(parent, "Import Options", settings, messages), options_(initial) {
  // The date: a check box over the year, month and day, left to right.
  auto* date = new QGridLayout;
  // The check spans all three columns of row 0; each edit sits in row 1 with its label under it in
  // row 2.
  date->addWidget(AddCheck(F::kDateCheck, "Import only after"), 0, 0, 1, 3);
  const std::pair<F, const char*> dateFields[] = {
      {F::kYearEdit, "Year"}, {F::kMonthEdit, "Month"}, {F::kDayEdit, "Day"}};
  for (int col = 0; col < 3; ++col) {
    const auto& [field, label] = dateFields[col];
    date->addWidget(AddEdit(field, Input::DigitsOnly, Qt::AlignHCenter), 1, col);
    date->addWidget(new QLabel(QString::fromLatin1(label), this), 2, col, Qt::AlignHCenter);
  }

  auto* sent = new QGroupBox(QStringLiteral("Import if QSO Sent is:"), this);
  auto* sentRow = new QHBoxLayout(sent);
  for (const SentButton& button : kSentButtons) {
    const F field = button.field;
    // The radios are given the group box as parent, so Qt's auto-exclusive rule lets only one of
    // them be checked at a time.
    QRadioButton* radio = AddRadio(field, button.caption, sent);
    sentRow->addWidget(radio);
    // The choice is taken at the click, so it holds even if the dialog then ends with Cancel.
    connect(radio, &QRadioButton::clicked, this, [this, field] { options_.ClickSent(field); });
  }

  auto* range = new QGroupBox(QStringLiteral("QSO Range"), this);
  auto* rangeRows = new QVBoxLayout(range);
  rangeRows->addWidget(AddCheck(F::kRangeCheck, "Select valid QSOs between"));
  auto* bounds = new QHBoxLayout;
  bounds->addWidget(AddEdit(F::kRangeFromEdit, Input::DigitsOnly, Qt::AlignRight));
  bounds->addWidget(new QLabel(QStringLiteral("and"), this));
  bounds->addWidget(AddEdit(F::kRangeToEdit, Input::DigitsOnly, Qt::AlignRight));
  bounds->addStretch();
  rangeRows->addLayout(bounds);

  auto* fields = new QVBoxLayout;
  fields->addLayout(date);
  fields->addWidget(sent);
  fields->addWidget(range);
  fields->addWidget(AddCheck(F::kIncludePrinted, "Include QSOs already printed"));
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(fields, 1);
  layout->addLayout(MakeOkCancelColumn(this));

  for (F field : {F::kDateCheck, F::kRangeCheck}) {
    // clicked is emitted only by the user, not by SetCheck, which is why the constructor applies
    // the rules itself after filling the controls.
    connect(check(field), &QCheckBox::clicked, this, [this] { ApplyEnablingRules(); });
  }

  AssertEveryFieldBound();
  // All controls are made and bound before any value is set, so each SetText and SetCheck below
  // finds its control.
  const ImportOptionsControls shown = options_.ToControls();
  SetText(F::kYearEdit, shown.year);
  SetText(F::kMonthEdit, shown.month);
  SetText(F::kDayEdit, shown.day);
  SetCheck(F::kDateCheck, shown.dateOn);
  SetCheck(F::kRangeCheck, shown.rangeOn);
  SetText(F::kRangeFromEdit, shown.rangeFrom);
  SetText(F::kRangeToEdit, shown.rangeTo);
  SetCheck(F::kIncludePrinted, shown.includePrinted);
  SetCheck(F::kSentN, shown.sentN);
  SetCheck(F::kSentP, shown.sentP);
  SetCheck(F::kSentR, shown.sentR);
  SetCheck(F::kSentQ, shown.sentQ);
  SetCheck(F::kSentAny, shown.sentAny);
  // Without this, the edits would stay enabled regardless of how the loaded checks stand until the
  // first click.
  ApplyEnablingRules();
}

ImportOptionsControls ImportOptionsDialog::ReadControls() {
  ImportOptionsControls c;
  c.year = GetText(F::kYearEdit);
  c.month = GetText(F::kMonthEdit);
  c.day = GetText(F::kDayEdit);
  c.dateOn = GetCheck(F::kDateCheck);
  c.rangeOn = GetCheck(F::kRangeCheck);
  c.rangeFrom = GetText(F::kRangeFromEdit);
  c.rangeTo = GetText(F::kRangeToEdit);
  c.includePrinted = GetCheck(F::kIncludePrinted);
  c.sentN = GetCheck(F::kSentN);
  c.sentP = GetCheck(F::kSentP);
  c.sentR = GetCheck(F::kSentR);
  c.sentQ = GetCheck(F::kSentQ);
  c.sentAny = GetCheck(F::kSentAny);
  return c;
}

void ImportOptionsDialog::ApplyEnablingRules() {
  // Only the enabled state of the edits follows from the rules; their values and the checks are
  // left as they are.
  ImportOptionsControls c = ReadControls();
  c.ApplyEnablingRules();
  for (F field : {F::kYearEdit, F::kMonthEdit, F::kDayEdit}) Enable(field, c.dateEditsEnabled);
  for (F field : {F::kRangeFromEdit, F::kRangeToEdit}) Enable(field, c.rangeEditsEnabled);
}

std::optional<Refusal<ImportOptionsField>> ImportOptionsDialog::SaveFields() {
  // A refusal names the control FromControls blames, so the dialog can point at it; nullopt lets
  // OK close the dialog.
  if (auto error = options_.FromControls(ReadControls())) {
    return Refusal<ImportOptionsField>{error->field, std::move(error->message)};
  }
  return std::nullopt;
}

}  // namespace carteo
