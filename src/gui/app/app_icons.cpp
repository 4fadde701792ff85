#include "app/app_icons.h"

namespace carteo {

namespace {
constexpr int kSizes[] = {16, 32, 48, 128};

QIcon IconFrom(QString (*resource)(int)) {
  QIcon icon;
  for (int size : kSizes) icon.addFile(resource(size), QSize(size, size));
  return icon;
}
}  // namespace

QString AppIconResource(int size) {
  return QStringLiteral(":/carteo/images/carteo-%1.png").arg(size);
}

QString DocumentIconResource(int size) {
  return QStringLiteral(":/carteo/images/carteo-document-%1.png").arg(size);
}

QIcon AppIcon() {
  return IconFrom(AppIconResource);
}
QIcon DocumentIcon() {
  return IconFrom(DocumentIconResource);
}

}  // namespace carteo
