#pragma once
// The UDP messages of WSJT-X and the programs that speak its protocol (JTDX, MSHV): one message a
// datagram, a big-endian Qt data stream of schema 2 (Qt 5.2) or 3 (Qt 5.4): the magic number
// 0xADBCCBDA, the schema, the message type, the sender's id, then the type's fields. Texts are byte
// arrays of UTF-8 (a 32-bit length, 0xFFFFFFFF for a null one, then the bytes). Of the types, two
// carry a logged QSO: 5 "QSO Logged" as fields, 12 "Logged ADIF" as an ADIF text; the others
// (heartbeat, status, decode, close, ...) are read no further.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/live_qso.h"

namespace carteo {

inline constexpr std::uint32_t kWsjtxMagic = 0xADBCCBDA;

enum class WsjtxKind {
  kOther,       // a type that carries no logged QSO
  kQsoLogged,   // type 5
  kLoggedAdif,  // type 12
};

struct WsjtxMessage {
  WsjtxKind kind = WsjtxKind::kOther;
  std::uint32_t type = 0;
  std::string id;             // the sender's id, as sent
  std::vector<LiveQso> qsos;  // type 5: one; type 12: those of its ADIF text
};

// Reads one datagram. Type 5 becomes the QSO that the same fields give as an ADIF record (CALL,
// QSO_DATE and TIME_ON from the time on, FREQ from the Tx frequency in MHz, MODE, RST_SENT,
// TX_PWR), keeping besides as its fields GRIDSQUARE, RST_RCVD, COMMENT, NAME and, as far as the
// version sends them, OPERATOR, STATION_CALLSIGN (my call), MY_GRIDSQUARE, STX_STRING, SRX_STRING
// and PROP_MODE; a message of an older version that ends after the name takes the time off for the
// time on. A local time (time kind 0), as JTDX sends although its times are UTC, is taken as UTC; a
// time with an offset is turned into UTC; a named time zone is refused. Nothing in `message` is
// to be used when the answer is not kNone.
LiveRefusal DecodeWsjtxMessage(std::string_view datagram, WsjtxMessage& message);

}  // namespace carteo
