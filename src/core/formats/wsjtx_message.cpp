#include "formats/wsjtx_message.h"

#include <cstdio>
#include <utility>

#include "base/big_endian_reader.h"
#include "formats/adif_datagram.h"

namespace carteo {

namespace {

constexpr std::uint32_t kTypeQsoLogged = 5;
constexpr std::uint32_t kTypeLoggedAdif = 12;
constexpr std::uint32_t kNullBytes = 0xFFFFFFFF;
constexpr std::int64_t kMsPerDay = 86400000;
// 1 January of the year 1 and 31 December 9999: the years that four digits write.
constexpr std::int64_t kFirstJulianDay = 1721426;
constexpr std::int64_t kLastJulianDay = 5373484;

enum TimeSpec : std::uint8_t { kLocalTime = 0, kUtc = 1, kOffsetFromUtc = 2, kTimeZone = 3 };

// Reads a byte array; a null one is empty.
bool ReadText(BigEndianReader& in, std::string_view& text) {
  std::uint32_t length = 0;
  if (!in.ReadU32(length)) return false;
  if (length == kNullBytes) {
    text = {};
    return true;
  }
  return in.ReadBytes(length, text);
}

struct UtcTime {
  std::int64_t julianDay = 0;
  std::int64_t msOfDay = 0;
};

// A QDateTime: the Julian day (qint64), the milliseconds of the day (quint32), the kind of time
// (quint8) and, for an offset from UTC, the offset in seconds (qint32).
LiveRefusal ReadDateTime(BigEndianReader& in, UtcTime& out) {
  std::int64_t day = 0;
  std::uint32_t ms = 0;
  std::uint8_t kind = 0;
  in.ReadI64(day);
  in.ReadU32(ms);
  if (!in.ReadU8(kind)) return LiveRefusal::kCut;
  std::int64_t offsetMs = 0;
  switch (kind) {
    case kLocalTime:
    case kUtc:
      break;
    case kOffsetFromUtc: {
      std::int32_t offset = 0;
      if (!in.ReadI32(offset)) return LiveRefusal::kCut;
      offsetMs = std::int64_t{offset} * 1000;
      break;
    }
    case kTimeZone:
      return LiveRefusal::kTimeZone;
    default:
      return LiveRefusal::kBadTime;
  }
  if (day < kFirstJulianDay || day > kLastJulianDay || ms >= kMsPerDay) {
    return LiveRefusal::kBadTime;
  }
  std::int64_t total = day * kMsPerDay + ms - offsetMs;
  out.julianDay = total / kMsPerDay;
  out.msOfDay = total % kMsPerDay;
  if (out.julianDay < kFirstJulianDay || out.julianDay > kLastJulianDay) {
    return LiveRefusal::kBadTime;
  }
  return LiveRefusal::kNone;
}

// YYYYMMDD and HHMMSS, as a logger's ADIF writes QSO_DATE and TIME_ON.
void AdifDateAndTime(const UtcTime& t, std::string& date, std::string& time) {
  const std::int64_t a = t.julianDay + 32044;
  const std::int64_t b = (4 * a + 3) / 146097;
  const std::int64_t c = a - 146097 * b / 4;
  const std::int64_t d = (4 * c + 3) / 1461;
  const std::int64_t e = c - 1461 * d / 4;
  const std::int64_t m = (5 * e + 2) / 153;
  const int day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  const int month = static_cast<int>(m + 3 - 12 * (m / 10));
  const int year = static_cast<int>(100 * b + d - 4800 + m / 10);
  const int seconds = static_cast<int>(t.msOfDay / 1000);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
  date = buf;
  std::snprintf(buf, sizeof buf, "%02d%02d%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  time = buf;
}

// Type 5: time off, call, grid, Tx frequency (Hz), mode, report sent, report received, Tx power,
// comments, name, then in newer versions time on, operator, my call, my grid, exchange sent,
// exchange received and propagation mode. Each version ends after a different one of the later
// texts, so those are taken as far as the message goes.
LiveRefusal ReadQsoLogged(BigEndianReader& in, LiveQso& qso) {
  UtcTime timeOff;
  if (const LiveRefusal r = ReadDateTime(in, timeOff); r != LiveRefusal::kNone) return r;
  std::string_view call, grid, mode, reportSent, reportReceived, power, comments, name;
  std::uint64_t hz = 0;
  ReadText(in, call);
  ReadText(in, grid);
  in.ReadU64(hz);
  ReadText(in, mode);
  ReadText(in, reportSent);
  ReadText(in, reportReceived);
  ReadText(in, power);
  ReadText(in, comments);
  if (!ReadText(in, name)) return LiveRefusal::kCut;
  UtcTime timeOn = timeOff;
  if (!in.AtEnd()) {
    if (const LiveRefusal r = ReadDateTime(in, timeOn); r != LiveRefusal::kNone) return r;
  }
  if (AdifChars(call).empty()) return LiveRefusal::kNoQso;
  std::string date, time;
  AdifDateAndTime(timeOn, date, time);
  const std::string freq = hz != 0 ? FrequencyMhzFromHz(hz) : std::string();
  qso = LiveQsoFromFields({call, date, time, freq, mode, reportSent, power});
  for (const auto& [field, text] : {std::pair{QsoField::kGridsquare, grid},
                                    {QsoField::kRstRcvd, reportReceived},
                                    {QsoField::kComment, comments},
                                    {QsoField::kName, name}}) {
    SetLiveField(qso, field, text);
  }
  for (const QsoField field :
       {QsoField::kOperator, QsoField::kStationCallsign, QsoField::kMyGridsquare,
        QsoField::kStxString, QsoField::kSrxString, QsoField::kPropMode}) {
    std::string_view text;
    if (!ReadText(in, text)) break;
    SetLiveField(qso, field, text);
  }
  return LiveRefusal::kNone;
}

}  // namespace

LiveRefusal DecodeWsjtxMessage(std::string_view datagram, WsjtxMessage& message) {
  BigEndianReader in(datagram);
  std::uint32_t magic = 0, schema = 0;
  in.ReadU32(magic);
  if (in.Failed() || magic != kWsjtxMagic) return LiveRefusal::kNotWsjtx;
  in.ReadU32(schema);
  std::string_view id;
  if (!in.ReadU32(message.type) || !ReadText(in, id)) return LiveRefusal::kCut;
  if (schema < 1 || schema > 3) return LiveRefusal::kSchema;
  message.id.assign(id);
  message.qsos.clear();
  switch (message.type) {
    case kTypeQsoLogged: {
      message.kind = WsjtxKind::kQsoLogged;
      LiveQso qso;
      if (const LiveRefusal r = ReadQsoLogged(in, qso); r != LiveRefusal::kNone) return r;
      message.qsos.push_back(std::move(qso));
      return LiveRefusal::kNone;
    }
    case kTypeLoggedAdif: {
      message.kind = WsjtxKind::kLoggedAdif;
      std::string_view adif;
      if (!ReadText(in, adif)) return LiveRefusal::kCut;
      return DecodeAdifText(adif, message.qsos);
    }
    default:
      message.kind = WsjtxKind::kOther;
      return LiveRefusal::kNone;
  }
}

}  // namespace carteo
