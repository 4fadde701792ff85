// Decodes arbitrary bytes as a WSJT-X datagram; what is accepted goes through the pairing of QSO
// Logged and Logged ADIF and into a QSO list.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "formats/wsjtx_message.h"
#include "formats/wsjtx_pairing.h"
#include "live_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  carteo::WsjtxMessage m;
  if (carteo::DecodeWsjtxMessage(bytes, m) != carteo::LiveRefusal::kNone) return 0;
  carteo::WsjtxPairing pairing;
  std::vector<carteo::LiveQso> taken;
  if (m.kind == carteo::WsjtxKind::kQsoLogged) {
    if (m.qsos.size() != 1) std::abort();
    pairing.QsoLogged(m.id, m.qsos[0], 0, taken);
    pairing.Expire(carteo::WsjtxPairing::kWaitMs, taken);
  } else if (m.kind == carteo::WsjtxKind::kLoggedAdif) {
    pairing.LoggedAdif(m.id, m.qsos, taken);
  } else if (!m.qsos.empty()) {
    std::abort();
  }
  std::vector<carteo::LiveUpdate> updates;
  for (carteo::LiveQso& q : taken) updates.push_back({carteo::LiveUpdate::Kind::kAdd, {}, q});
  carteo::fuzzing::TakeAndCheck(updates);
  return 0;
}
