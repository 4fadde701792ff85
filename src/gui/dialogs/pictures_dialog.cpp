#include "dialogs/pictures_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace carteo {

using D = PicturesForm;
using F = D::Field;

PicturesDialog::PicturesDialog(QWidget* parent, PicturesForm& dlg, Settings& settings,
                               MessageSink& messages)
    : PropertyDialogOf(parent, "Pictures", dlg, settings, messages), fileChooser_(this) {
  auto* layout = new QVBoxLayout(this);
  auto* rows = new QGridLayout;
  rows->addWidget(new QLabel(QStringLiteral("File"), this), 0, 1);
  rows->addWidget(new QLabel(PositionHeading("X"), this), 0, 4, Qt::AlignHCenter);
  rows->addWidget(new QLabel(PositionHeading("Y"), this), 0, 5, Qt::AlignHCenter);
  rows->addWidget(new QLabel(PositionHeading("Width"), this), 0, 6, Qt::AlignHCenter);
  rows->addWidget(new QLabel(PositionHeading("Height"), this), 0, 7, Qt::AlignHCenter);
  for (int i = 0; i < kPictureSlots; ++i) {
    const PictureSlotFields<F>& fields = D::kSlots[i];
    const int row = i + 1;
    rows->addWidget(new QLabel(QStringLiteral("Picture %1").arg(row), this), row, 0);
    QLineEdit* path = AddPathBox(fields.path);
    path->setPlaceholderText(QStringLiteral("(none)"));
    rows->addWidget(path, row, 1);
    rows->addWidget(AddButton(fields.browse, "Browse..."), row, 2);
    rows->addWidget(AddButton(fields.remove, "Remove"), row, 3);
    rows->addWidget(AddEdit(fields.x, Input::DigitsOnly), row, 4);
    rows->addWidget(AddEdit(fields.y, Input::DigitsOnly), row, 5);
    rows->addWidget(AddEdit(fields.width, Input::DigitsOnly), row, 6);
    rows->addWidget(AddEdit(fields.height, Input::DigitsOnly), row, 7);
    connect(button(fields.browse), &QPushButton::clicked, this,
            [this, i] { dlg_.OnBrowse(*this, fileChooser_, i); });
    connect(button(fields.remove), &QPushButton::clicked, this,
            [this, i] { dlg_.OnRemove(*this, i); });
  }
  layout->addLayout(rows);
  layout->addWidget(new QLabel(
      QStringLiteral("X and Y place the picture's top-left corner on the card, whose lower-left "
                     "corner is 0, 0; the card is 550 wide and 350 high."),
      this));
  AddOkCancel(layout);
  LoadValues();
}

}  // namespace carteo
