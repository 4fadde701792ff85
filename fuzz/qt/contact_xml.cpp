// Reads arbitrary bytes as an N1MM Logger+ or fldigi contact datagram with Qt's XML reader; what
// is accepted is taken into a QSO list. Qt itself is not instrumented: its faults show as crashes.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "../live_checks.h"
#include "live/contact_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const carteo::ContactXmlResult r = carteo::DecodeContactXml(bytes);
  if (r.refusal != carteo::LiveRefusal::kNone) {
    if (r.update) std::abort();
    return 0;
  }
  if (r.update) carteo::fuzzing::TakeAndCheck({&*r.update, 1});
  return 0;
}
