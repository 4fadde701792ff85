#include "import/import_options_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_column.h"

namespace carteo {

ImportOptionsDialog::ImportOptionsDialog(QWidget* parent, const ImportOptions& initial,
                                         Settings& settings, MessageSink& messages)
    : PropertyDialog(parent, "Import Options", settings, messages), options_(initial) {
  // The date: a check box over the year, month and day, left to right.
  auto* date = new QGridLayout;
  date->addWidget(AddCheck(kDateCheck, "Import only after"), 0, 0, 1, 3);
  const std::pair<int, const char*> dateFields[] = {
      {kYearEdit, "Year"}, {kMonthEdit, "Month"}, {kDayEdit, "Day"}};
  for (int col = 0; col < 3; ++col) {
    const auto& [id, label] = dateFields[col];
    date->addWidget(AddEdit(id, Input::DigitsOnly, Qt::AlignHCenter), 1, col);
    date->addWidget(new QLabel(QString::fromLatin1(label), this), 2, col, Qt::AlignHCenter);
  }

  auto* sent = new QGroupBox(QStringLiteral("Import if QSO Sent is:"), this);
  auto* sentRow = new QHBoxLayout(sent);
  const std::pair<int, const char*> sentChoices[] = {
      {kSentN, "'N'"}, {kSentP, "'P'"}, {kSentAny, "Any"}};
  for (const auto& [id, text] : sentChoices) {
    auto* radio = new QRadioButton(QString::fromLatin1(text), sent);
    radio->setObjectName(QString::number(id));
    radios_[id] = radio;
    sentRow->addWidget(radio);
    // The choice is taken at the click, so it holds even if the dialog then ends with Cancel.
    connect(radio, &QRadioButton::clicked, this, [this, id = id] { options_.ClickSent(id); });
  }

  auto* range = new QGroupBox(QStringLiteral("QSO Range"), this);
  auto* rangeRows = new QVBoxLayout(range);
  rangeRows->addWidget(AddCheck(kRangeCheck, "Select valid QSOs between"));
  auto* bounds = new QHBoxLayout;
  bounds->addWidget(AddEdit(kRangeFromEdit, Input::DigitsOnly, Qt::AlignRight));
  bounds->addWidget(new QLabel(QStringLiteral("and"), this));
  bounds->addWidget(AddEdit(kRangeToEdit, Input::DigitsOnly, Qt::AlignRight));
  bounds->addStretch();
  rangeRows->addLayout(bounds);

  auto* fields = new QVBoxLayout;
  fields->addLayout(date);
  fields->addWidget(sent);
  fields->addWidget(range);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(fields, 1);
  layout->addLayout(MakeOkCancelColumn(this));

  for (int id : {int{kDateCheck}, int{kRangeCheck}}) {
    connect(check(id), &QCheckBox::clicked, this, [this] { ApplyEnablingRules(); });
  }

  const ImportOptionsControls shown = options_.ToControls();
  SetText(kYearEdit, shown.year);
  SetText(kMonthEdit, shown.month);
  SetText(kDayEdit, shown.day);
  SetCheck(kDateCheck, shown.dateOn);
  SetCheck(kRangeCheck, shown.rangeOn);
  SetText(kRangeFromEdit, shown.rangeFrom);
  SetText(kRangeToEdit, shown.rangeTo);
  radios_[kSentN]->setChecked(shown.sentN);
  radios_[kSentP]->setChecked(shown.sentP);
  radios_[kSentAny]->setChecked(shown.sentAny);
  ApplyEnablingRules();
}

ImportOptionsControls ImportOptionsDialog::ReadControls() {
  ImportOptionsControls c;
  c.year = GetText(kYearEdit);
  c.month = GetText(kMonthEdit);
  c.day = GetText(kDayEdit);
  c.dateOn = GetCheck(kDateCheck);
  c.rangeOn = GetCheck(kRangeCheck);
  c.rangeFrom = GetText(kRangeFromEdit);
  c.rangeTo = GetText(kRangeToEdit);
  c.sentN = radios_[kSentN]->isChecked();
  c.sentP = radios_[kSentP]->isChecked();
  c.sentAny = radios_[kSentAny]->isChecked();
  return c;
}

void ImportOptionsDialog::ApplyEnablingRules() {
  ImportOptionsControls c = ReadControls();
  c.ApplyEnablingRules();
  for (int id : {int{kYearEdit}, int{kMonthEdit}, int{kDayEdit}}) Enable(id, c.dateEditsEnabled);
  for (int id : {int{kRangeFromEdit}, int{kRangeToEdit}}) Enable(id, c.rangeEditsEnabled);
}

std::optional<Refusal> ImportOptionsDialog::SaveValues() {
  if (auto error = options_.FromControls(ReadControls())) {
    return Refusal{error->control, std::move(error->message)};
  }
  return std::nullopt;
}

}  // namespace carteo
