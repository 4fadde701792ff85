#pragma once
// The small dialog in front of File > Print Labels: a roll of labels, or one of the label sheets
// that the template's labels fit on, with the place on the first sheet to start from, and a
// button that shows the labels so laid out before they print.

#include <QDialog>

#include "model/card_template.h"
#include "render/label_composer.h"

class QComboBox;
class QPushButton;
class QSpinBox;

namespace carteo {

class LabelOptionsDialog : public QDialog {
  Q_OBJECT
 public:
  LabelOptionsDialog(const CardTemplate& card, QWidget* parent = nullptr);
  LabelLayout layout() const;
  QComboBox* paperBox() const { return paper_; }
  QSpinBox* startBox() const { return start_; }
  QPushButton* previewButton() const { return preview_; }

 signals:
  // Preview... was pressed: the labels in the layout chosen are to be shown.
  void previewRequested();

 private:
  void OnPaperChanged();

  QComboBox* paper_;
  QSpinBox* start_;
  QPushButton* preview_;
};

}  // namespace carteo
