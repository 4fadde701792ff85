/*
 * Builds the Setup Page dialog over a SetupPageForm. It holds an edit for the number of cards, an
 * outline check, a combo box of card layouts that fit the paper read from the profile, X and Y
 * edits for each card slot, and a red warning line. Picking a layout writes its card count and
 * slot origins into the edits and records whether it is a landscape layout. Each later edit change
 * rebuilds a CardTemplate from the boxes and shows the printable-area warning, plus a landscape
 * hint when one applies. The constructor loads the values and runs the form's OnInitDialog before
 * it hooks the warning to the edits, then shows the warning once itself.
 */
#include "dialogs/setup_page_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string>

#include "base/parse_number.h"

namespace carteo {

using D = SetupPageForm;

// paper_ is declared before choices_, so it is read from the profile before CardLayouts uses it;
// swapping those two declarations would hand CardLayouts an unbuilt Paper.
SetupPageDialog::SetupPageDialog(QWidget* parent, SetupPageForm& dlg, Settings& settings,
                                 MessageSink& messages)
    : PropertyDialogOf(parent, "Setup Page", dlg, settings, messages),
      paper_(ReadPaperSetting(settings.profile())),
      choices_(CardLayouts(paper_)) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Number of Cards"), this));
  QLineEdit* number = AddEdit(D::Field::kNumCards, Input::DigitsOnly, Qt::AlignHCenter);
  top->addWidget(number);
  top->addStretch();
  top->addWidget(AddCheck(D::Field::kOutline, "O&utline Card"));
  layout->addLayout(top);

  // Places that fit the paper, or the places typed below.
  layouts_ = new QComboBox(this);
  layouts_->setObjectName(QStringLiteral("layouts"));
  // Item 0 stands for the typed places, so combo index i names choices_[i - 1]; ApplyLayout relies
  // on this shift.
  layouts_->addItem(QStringLiteral("Places as typed below (%1 paper)")
                        .arg(QString::fromStdString(paper_.Name())));
  for (const CardLayout& choice : choices_) {
    layouts_->addItem(QString::fromStdString(choice.name) + QStringLiteral(", centred"));
  }
  layout->addWidget(layouts_);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(PositionHeading("X"), this), 0, 1, Qt::AlignHCenter);
  grid->addWidget(new QLabel(PositionHeading("Y"), this), 0, 2, Qt::AlignHCenter);
  for (int i = 0; i < kCardSlots; ++i) {
    grid->addWidget(new QLabel(QStringLiteral("Card %1").arg(i + 1), this), i + 1, 0);
    grid->addWidget(AddEdit(D::kSlotX[i], Input::Any, Qt::AlignRight), i + 1, 1);
    grid->addWidget(AddEdit(D::kSlotY[i], Input::Any, Qt::AlignRight), i + 1, 2);
  }
  layout->addLayout(grid);
  warning_ = new QLabel(this);
  warning_->setObjectName(QStringLiteral("printableWarning"));
  warning_->setStyleSheet(QStringLiteral("color: #c00000"));
  warning_->setWordWrap(true);
  layout->addWidget(warning_);
  AddOkCancel(layout);

  // The box's own changes, those of the data exchange included, keep the number in range.
  connect(number, &QLineEdit::textChanged, this, [this] { dlg_.OnNumCardsChange(*this); });
  // activated fires only on a choice made by the user, not when the index is set from code.
  connect(layouts_, &QComboBox::activated, this, [this](int index) { ApplyLayout(index); });
  LoadValues();
  dlg_.OnInitDialog(*this);
  // The number box is included too; its warning slot is connected after the OnNumCardsChange slot,
  // so for that box it runs second.
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    connect(box, &QLineEdit::textChanged, this, [this] { ShowWarning(); });
  }
  ShowWarning();
}

void SetupPageDialog::ApplyLayout(int index) {
  // Index 0 (places as typed) and any index past the list change nothing, landscape_ included.
  if (index < 1 || index > static_cast<int>(choices_.size())) return;
  const CardLayout& choice = choices_[static_cast<std::size_t>(index - 1)];
  landscape_ = choice.landscape;
  // Each SetText fires the boxes' own warning slots; the call below still covers a layout whose
  // numbers equal those already shown but whose landscape flag differs.
  SetText(D::Field::kNumCards, std::to_string(choice.numCards));
  for (int i = 0; i < kCardSlots; ++i) {
    SetText(D::kSlotX[i], std::to_string(choice.origins[i].x));
    SetText(D::kSlotY[i], std::to_string(choice.origins[i].y));
  }
  ShowWarning();
}

void SetupPageDialog::ShowWarning() {
  // The places as the boxes hold them now; a box without a number is left to OK to refuse.
  CardTemplate card;
  card.m_numCards = dlg_.m_numCards;
  int used = 0;
  // Reads at most min(kCardSlots, number of cards) slots and stops at the first whose X or Y
  // doesn't parse. With four cards and slot 3's X blank, slots 1 and 2 are read, the loop breaks
  // before incrementing, and used is 2.
  for (int i = 0; i < kCardSlots && i < card.m_numCards; ++i, ++used) {
    const auto x = ParseLeadingInt(GetText(D::kSlotX[i]));
    const auto y = ParseLeadingInt(GetText(D::kSlotY[i]));
    if (!x || !y) break;
    card.m_cardOrigin[i] = {x->value, y->value};
  }
  card.m_numCards = used;
  // With no usable slot, such as zero cards or a blank first slot, no area warning is shown.
  QString text =
      used > 0 ? QString::fromStdString(PrintableAreaWarning(card, paper_, landscape_)) : QString();
  // The landscape hint is shown even when no area warning is, on its own line when one is.
  if (landscape_) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += QStringLiteral(
        "These places are for the paper turned on its side: choose Landscape in "
        "File > Print Setup.");
  }
  warning_->setText(text);
}

}  // namespace carteo
