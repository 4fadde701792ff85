#pragma once
// File > Print Setup: the printer's paper and orientation (through Qt's page setup dialog), and
// the offset in hundredths of an inch that calibrates the printer's card places. On OK the paper
// and the offset go to the profile; Cancel leaves the printer's paper as it was.

#include <QDialog>
#include <QPageLayout>

#include "base/profile.h"

class QLabel;
class QPrinter;
class QSpinBox;

namespace carteo {

class PrintSetupDialog : public QDialog {
  Q_OBJECT

 public:
  PrintSetupDialog(QPrinter& printer, Profile& profile, QWidget* parent = nullptr);

  void accept() override;
  void reject() override;

 private:
  void ShowPaper();

  QPrinter& printer_;
  Profile& profile_;
  QPageLayout before_;
  QLabel* paper_ = nullptr;
  QSpinBox* offsetX_ = nullptr;
  QSpinBox* offsetY_ = nullptr;
};

}  // namespace carteo
