#include <QApplication>

#include "app/batch.h"
#include "app/carteo_application.h"
#include "app/init_resources.h"

int main(int argc, char** argv) {
  if (auto status = carteo::RunBatch(argc, argv, carteo::RunAnyCommand)) return *status;
  QApplication qapp(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Quorvale"));
  QApplication::setApplicationName(QStringLiteral("Carteo"));
  // Ties the windows to the desktop entry, for their icon and grouping.
  QApplication::setDesktopFileName(QStringLiteral("carteo"));
  carteo::InitResources();
  carteo::CarteoApplication application;
  if (auto status = application.InitInstance(QApplication::arguments().mid(1))) return *status;
  return QApplication::exec();
}
