#pragma once
// Builds the datagrams of WSJT-X's UDP protocol byte by byte, big-endian as a Qt data stream writes
// them, for the tests, the benchmark and the fuzz targets' first inputs.

#include <cstdint>
#include <string>
#include <string_view>

namespace carteo::testing {

class WsjtxDatagram {
 public:
  // The header: magic number, schema, type and the sender's id.
  WsjtxDatagram(std::uint32_t type, std::string_view id, std::uint32_t schema = 2) {
    U32(0xADBCCBDA).U32(schema).U32(type).Text(id);
  }

  WsjtxDatagram& U8(std::uint8_t v) { return Number(v, 1); }
  WsjtxDatagram& U32(std::uint32_t v) { return Number(v, 4); }
  WsjtxDatagram& I32(std::int32_t v) { return Number(static_cast<std::uint32_t>(v), 4); }
  WsjtxDatagram& U64(std::uint64_t v) { return Number(v, 8); }
  WsjtxDatagram& I64(std::int64_t v) { return Number(static_cast<std::uint64_t>(v), 8); }
  // A UTF-8 byte array with its length.
  WsjtxDatagram& Text(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    bytes_.append(s);
    return *this;
  }
  WsjtxDatagram& NullText() { return U32(0xFFFFFFFF); }
  // A QDateTime: Julian day, milliseconds of the day, time spec (1 is UTC).
  WsjtxDatagram& DateTime(std::int64_t julianDay, std::uint32_t ms, std::uint8_t spec = 1) {
    return I64(julianDay).U32(ms).U8(spec);
  }

  const std::string& bytes() const { return bytes_; }

 private:
  WsjtxDatagram& Number(std::uint64_t v, int size) {
    for (int i = size - 1; i >= 0; --i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  std::string bytes_;
};

// 2024-03-15 as a Julian day.
inline constexpr std::int64_t kMarch15th2024 = 2460385;

// A "QSO Logged" of WSJT-X 2.x for K1ABC on 20 m FT8 at 12:34:29 UTC (time off 12:35:00).
inline std::string QsoLoggedDatagram(std::string_view id = "WSJT-X",
                                     std::string_view call = "K1ABC", std::uint8_t spec = 1) {
  return WsjtxDatagram(5, id)
      .DateTime(kMarch15th2024, (12 * 3600 + 35 * 60) * 1000, spec)
      .Text(call)
      .Text("FN42")
      .U64(14074000)
      .Text("FT8")
      .Text("-10")
      .Text("-12")
      .Text("100")
      .Text("tnx")
      .Text("Bob")
      .DateTime(kMarch15th2024, (12 * 3600 + 34 * 60 + 29) * 1000 + 500, spec)
      .Text("")
      .Text("W1AW")
      .Text("FN31")
      .Text("")
      .Text("")
      .Text("")
      .bytes();
}

// The ADIF text WSJT-X sends with "Logged ADIF" for the same QSO.
inline std::string LoggedAdifText(std::string_view call = "K1ABC") {
  return "\nWSJT-X ADIF Export<eoh>\n<call:" + std::to_string(call.size()) + ">" +
         std::string(call) +
         " <gridsquare:4>FN42 <mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>-12 "
         "<qso_date:8>20240315 <time_on:6>123429 <qso_date_off:8>20240315 <time_off:6>123500 "
         "<band:3>20m <freq:9>14.074000 <station_callsign:4>W1AW <my_gridsquare:4>FN31 "
         "<tx_pwr:3>100 <comment:3>tnx <name:3>Bob <EOR>";
}

inline std::string LoggedAdifDatagram(std::string_view id = "WSJT-X",
                                      std::string_view call = "K1ABC") {
  return WsjtxDatagram(12, id).Text(LoggedAdifText(call)).bytes();
}

}  // namespace carteo::testing
