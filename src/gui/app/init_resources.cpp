#include "app/init_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's function at the place it is used, so this must sit
// outside the namespace.
static void InitCarteoResources() {
  Q_INIT_RESOURCE(carteo);
}

namespace carteo {

void InitResources() {
  InitCarteoResources();
}

}  // namespace carteo
