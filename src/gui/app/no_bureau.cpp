#include "app/no_bureau.h"

#include <QFile>

// Q_INIT_RESOURCE declares the resource's function at the place it is used, so this must sit
// outside the namespace. The list lives in the command-line library, whose commands count bundles
// without the window program.
static void InitNoBureauResource() {
  Q_INIT_RESOURCE(no_bureau);
}

namespace carteo {

NoBureauList ReadNoBureauList() {
  InitNoBureauResource();
  QFile file(QStringLiteral(":/carteo/no-bureau.txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = file.readAll();
  return NoBureauList::Parse(
      std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

}  // namespace carteo
