#include <QApplication>
#include <cstdio>

#include "app/batch.h"
#include "app/carteo_app.h"
#include "app/qsettings_profile.h"
#include "app/repaint_port.h"
#include "qso/transfer_receiver.h"

namespace {
// Until the main window exists there is no card view to repaint.
class NoView : public carteo::RepaintPort {
 public:
  void RepaintActiveView() override {}
};
}  // namespace

int main(int argc, char** argv) {
  if (auto status = carteo::RunBatch(argc, argv)) return *status;
  QApplication qapp(argc, argv);
  carteo::QSettingsProfile profile;
  carteo::CCarteoApp app(profile);
  app.ReadSettings();
  app.qsos.Reset();
  app.ResetQsoDisplay();
  NoView view;
  carteo::TransferReceiver receiver(carteo::CopyDataHandler(app, view));
  QString error;
  if (!receiver.Listen(&error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  return qapp.exec();
}
