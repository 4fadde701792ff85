// Decodes arbitrary bytes as an ADIF datagram: a refused one leaves what was read before alone,
// an accepted one goes into a QSO list.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "formats/adif_datagram.h"
#include "live_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<carteo::LiveQso> qsos(1);
  const carteo::LiveRefusal refusal = carteo::DecodeAdifText(bytes, qsos);
  if (refusal != carteo::LiveRefusal::kNone) {
    if (qsos.size() != 1) std::abort();
    return 0;
  }
  if (qsos.size() < 2 || qsos.size() > 1 + carteo::kMaxQsosPerDatagram) std::abort();
  std::vector<carteo::LiveUpdate> updates;
  for (std::size_t i = 1; i < qsos.size(); ++i) {
    // A QSO taken live has its call, date and time.
    if (!carteo::IsWholeQso(qsos[i])) std::abort();
    updates.push_back({carteo::LiveUpdate::Kind::kAdd, {}, qsos[i]});
  }
  carteo::fuzzing::TakeAndCheck(updates);
  return 0;
}
