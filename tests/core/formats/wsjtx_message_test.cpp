/*
 * Checks DecodeWsjtxMessage, which reads a datagram into a WsjtxMessage and returns
 * LiveRefusal::kNone or the reason it refused. Each datagram is built with WsjtxDatagram from a
 * message type and sender id, followed by fields appended in order, so every case controls exactly
 * which bytes arrive. Types 5 (QSO Logged) and 12 (Logged ADIF) yield one LiveQso, the other types
 * shown decode as kOther with no QSO, and malformed input is refused. The last test cuts a whole
 * QSO Logged at every length to pin down which endings are accepted.
 */
#include "formats/wsjtx_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/wsjtx_datagram.h"

namespace carteo {
namespace {

using testing::kMarch15th2024;
using testing::WsjtxDatagram;

// Joins the six compared fields with bars, so a whole QSO is checked with one string comparison.
std::string Line(const LiveQso& q) {
  return q.call + "|" + q.date + "|" + q.time + "|" + q.freqMode + "|" + q.power + "|" + q.report;
}

// A type 5 up to and with the name, times given by the caller.
WsjtxDatagram QsoLoggedUpToName(std::int64_t day, std::uint32_t ms, std::uint8_t spec) {
  // The sender id goes into the header, and the time spec chosen by the caller decides whether an
  // offset field follows the date and time.
  WsjtxDatagram d(5, "JTDX");
  d.DateTime(day, ms, spec);
  // Spec 2 carries an offset in seconds, and 3600 is an hour east of UTC; the other specs used
  // here carry no offset.
  if (spec == 2) d.I32(3600);
  // Call, grid, frequency in Hz, mode and the two reports come next, then an empty power and empty
  // comments; the empty name is appended in the return, and nothing follows it.
  d.Text("DL1XYZ").Text("JO62").U64(7076417).Text("FT8").Text("+03").Text("-05").Text("").Text("");
  return d.Text("");
}

TEST(WsjtxMessage, DecodesTheTypesThatCarryALoggedQso) {
  // 12:34 as milliseconds into the day: (12 * 3600 + 34 * 60) * 1000 = 45240000.
  constexpr std::uint32_t k1234 = (12 * 3600 + 34 * 60) * 1000;
  struct Case {
    const char* name;
    std::string datagram;
    WsjtxKind kind;
    std::string qso;  // empty: none
  };
  // An empty power shows as a single blank, and the report kept is the first of the two. In "ends
  // after the name" the time is 12:34:45 and appears as 12:35. In "an offset of an hour east",
  // 00:30 local on the following day becomes 23:30 on 15-Mar-24.
  const Case cases[] = {
      {"QSO Logged of WSJT-X 2", testing::QsoLoggedDatagram(), WsjtxKind::kQsoLogged,
       "K1ABC|15-Mar-24|12:34|14.074 FT8|100|-10"},
      {"Logged ADIF", testing::LoggedAdifDatagram(), WsjtxKind::kLoggedAdif,
       "K1ABC|15-Mar-24|12:34|14.074000 FT8|100|-10"},
      {"schema 3", WsjtxDatagram(12, "WSJT-X", 3).Text(testing::LoggedAdifText()).bytes(),
       WsjtxKind::kLoggedAdif, "K1ABC|15-Mar-24|12:34|14.074000 FT8|100|-10"},
      // An older version ends after the name: the time off is the time.
      {"ends after the name, UTC", QsoLoggedUpToName(kMarch15th2024, k1234 + 45000, 1).bytes(),
       WsjtxKind::kQsoLogged, "DL1XYZ|15-Mar-24|12:35|7.076417 FT8| |+03"},
      // JTDX marks its UTC times as local.
      {"local time taken as UTC", QsoLoggedUpToName(kMarch15th2024, k1234, 0).bytes(),
       WsjtxKind::kQsoLogged, "DL1XYZ|15-Mar-24|12:34|7.076417 FT8| |+03"},
      {"an offset of an hour east",
       QsoLoggedUpToName(kMarch15th2024 + 1, 30 * 60 * 1000, 2).bytes(), WsjtxKind::kQsoLogged,
       "DL1XYZ|15-Mar-24|23:30|7.076417 FT8| |+03"},
      {"no frequency",
       WsjtxDatagram(5, "X")
           .DateTime(kMarch15th2024, k1234)
           .Text("K1ABC")
           .NullText()
           .U64(0)
           .Text("CW")
           .Text("599")
           .NullText()
           .NullText()
           .NullText()
           .NullText()
           .bytes(),
       WsjtxKind::kQsoLogged, "K1ABC|15-Mar-24|12:34| CW| |599"},
      {"heartbeat", WsjtxDatagram(0, "WSJT-X").U32(3).Text("2.6.1").Text("").bytes(),
       WsjtxKind::kOther, ""},
      {"decode", WsjtxDatagram(2, "WSJT-X").U8(1).bytes(), WsjtxKind::kOther, ""},
      {"close", WsjtxDatagram(6, "WSJT-X").bytes(), WsjtxKind::kOther, ""},
  };
  for (const Case& c : cases) {
    WsjtxMessage m;
    // An ASSERT failure here ends the whole test, so the later checks never read a message whose
    // decoding was refused.
    ASSERT_EQ(DecodeWsjtxMessage(c.datagram, m), LiveRefusal::kNone) << c.name;
    EXPECT_EQ(m.kind, c.kind) << c.name;
    // Each datagram gives either zero QSOs or one, and the size is checked before qsos[0] is read.
    ASSERT_EQ(m.qsos.size(), c.qso.empty() ? 0u : 1u) << c.name;
    if (!c.qso.empty()) {
      EXPECT_EQ(Line(m.qsos[0]), c.qso) << c.name;
    }
  }
}

TEST(WsjtxMessage, RefusesWhatIsNotAWellFormedMessage) {
  std::string badMagic = testing::QsoLoggedDatagram();
  // Changing the first byte breaks the magic number while the rest stays a valid QSO Logged.
  badMagic[0] = 0;
  struct Case {
    const char* name;
    std::string datagram;
    LiveRefusal refusal;
  };
  // Each datagram is well formed up to the one flaw its name gives, so the refusal shows which
  // check caught it; schema 3 decodes in the first test, and schema 4 is refused.
  const Case cases[] = {
      {"empty", "", LiveRefusal::kNotWsjtx},
      {"another magic number", badMagic, LiveRefusal::kNotWsjtx},
      {"schema 4", WsjtxDatagram(5, "X", 4).bytes(), LiveRefusal::kSchema},
      {"a text longer than the datagram", WsjtxDatagram(12, "X").U32(0xFFFFFFFE).bytes(),
       LiveRefusal::kCut},
      {"named time zone",
       WsjtxDatagram(5, "X").DateTime(kMarch15th2024, 0, 3).Text("Europe/Berlin").bytes(),
       LiveRefusal::kTimeZone},
      {"unknown time spec", QsoLoggedUpToName(kMarch15th2024, 0, 9).bytes(), LiveRefusal::kBadTime},
      {"a null time", QsoLoggedUpToName(kMarch15th2024, 0xFFFFFFFF, 1).bytes(),
       LiveRefusal::kBadTime},
      {"a day before the year 1", QsoLoggedUpToName(1721425, 0, 1).bytes(), LiveRefusal::kBadTime},
      {"no call", testing::QsoLoggedDatagram("WSJT-X", ""), LiveRefusal::kNoQso},
      {"ADIF cut inside a value", WsjtxDatagram(12, "X").Text("<call:6>K1A").bytes(),
       LiveRefusal::kAdifValueCut},
      {"ADIF without a call", WsjtxDatagram(12, "X").Text("<mode:2>CW<eor>").bytes(),
       LiveRefusal::kNoQso},
  };
  for (const Case& c : cases) {
    WsjtxMessage m;
    // Only the returned reason is compared; what m holds after a refusal is not checked.
    EXPECT_EQ(DecodeWsjtxMessage(c.datagram, m), c.refusal) << c.name;
  }
}

TEST(WsjtxMessage, EveryCutOfAQsoLoggedIsRefusedButTheOneAfterTheName) {
  const std::string whole = testing::QsoLoggedDatagram();
  // The header with the id "WSJT-X" (22 bytes), the time off (13), call, grid, frequency, mode,
  // two reports, power, comments and name (9 + 8 + 8 + 7 * 6); the time on (13) follows, and what
  // comes after it is not read.
  const std::size_t afterName = 22 + 13 + 9 + 8 + 8 + 7 * 6;
  // 102 + 13 = 115. Cuts from 103 to 114 end inside the time on and must be refused, while 102
  // (the older layout that ends after the name) and every length from 115 on must decode.
  const std::size_t afterTimeOn = afterName + 13;
  // Every proper prefix is tried, from the empty datagram up to one byte short of the whole.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    WsjtxMessage m;
    const LiveRefusal r = DecodeWsjtxMessage(std::string_view(whole).substr(0, n), m);
    if (n == afterName || n >= afterTimeOn) {
      EXPECT_EQ(r, LiveRefusal::kNone) << n;
    } else {
      EXPECT_NE(r, LiveRefusal::kNone) << n;
    }
  }
}

}  // namespace
}  // namespace carteo
