#pragma once
// File > Export Cards as Pictures: the folder the pictures go to, their format and width, and
// whether an e-mail goes beside each picture whose card has an address.

#include <QDialog>

#include "render/card_pictures.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace carteo {

class CardPicturesDialog : public QDialog {
  Q_OBJECT

 public:
  CardPicturesDialog(QWidget* parent, const QString& folder, const CardPictureOptions& options);
  QString folder() const;
  CardPictureOptions options() const;

 private:
  QLineEdit* folder_;
  QComboBox* format_;
  QSpinBox* width_;
  QCheckBox* eml_;
};

}  // namespace carteo
