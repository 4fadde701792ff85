#pragma once
// The About box: the program's icon, name and version, the author, the terms for radio amateurs
// and where the source is to be had.

#include <QDialog>

namespace carteo {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

// A size in dialog units (a quarter of the average character width across, an eighth of the
// character height down) in pixels of `widget`'s font.
QSize DialogUnitsToPixels(const QWidget& widget, int width, int height);

}  // namespace carteo
