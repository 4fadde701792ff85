#pragma once
// Writes realistic ADIF logs for the benchmarks: a header ended by <EOH>, then one record a line
// with the fields that logging programs export, CR LF line ends, calls, bands, modes and reports
// drawn from a fixed pseudo-random sequence so every run writes the same bytes.

#include <cstdint>
#include <cstdio>
#include <string>

namespace carteo::bench {

// Writes `records` records to `out`. The clock moves on a few minutes a record; before the last
// `recent` records it jumps to the start of the next day, so a date test from the returned day
// (YYYYMMDD) keeps exactly those records.
inline std::int32_t WriteAdifLog(std::FILE* out, int records, int recent) {
  std::uint32_t state = 4242;
  const auto next = [&state](std::uint32_t k) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % k;
  };
  static const char* const kPrefixes[] = {"DL", "DK", "G",  "M0", "F",  "I",   "EA", "OK",
                                          "SP", "K",  "W",  "N",  "AA", "JA",  "VK", "PY",
                                          "LU", "ON", "PA", "OH", "SM", "HB9", "OE", "9A"};
  struct Band {
    const char* name;
    double low, high;
  };
  static const Band kBands[] = {
      {"160m", 1.84, 1.9},  {"80m", 3.5, 3.8},       {"40m", 7.0, 7.2},    {"30m", 10.1, 10.15},
      {"20m", 14.0, 14.35}, {"17m", 18.068, 18.168}, {"15m", 21.0, 21.45}, {"12m", 24.89, 24.99},
      {"10m", 28.0, 29.7},  {"6m", 50.0, 50.5},      {"2m", 144.0, 146.0}};
  static const char* const kModes[] = {"FT8", "FT8", "FT8", "CW", "CW", "SSB", "SSB", "RTTY", "FM"};
  static const char* const kNames[] = {"Hans", "Peter",  "John", "Maria", "Jose", "Yuki",
                                       "Olaf", "Pierre", "Jan",  "Bob",   "Anna", "Ivan"};
  static const char* const kComments[] = {
      "TNX QSO 73",  "Nice signal, QSB",    "POTA activation",   "SOTA summit", "First QSO on band",
      "Contest QSO", "Rig IC-7300, dipole", "Weak but readable", "QRP 5W"};
  static const char* const kSent[] = {"Y", "N", "N", "R", "Q"};
  static const char* const kPower[] = {"5", "10", "50", "100", "100", "400"};

  std::fputs(
      "Log written for the Carteo benchmarks\r\n<ADIF_VER:5>3.1.4\r\n"
      "<PROGRAMID:11>CARTEOBENCH\r\n<EOH>\r\n",
      out);

  // Days since 1970-01-01 to a civil date.
  const auto civil = [](std::int64_t days, int& y, int& m, int& d) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  };

  std::int64_t clock = 16436LL * 86400;  // 2015-01-01
  std::int32_t recentFrom = 0;
  std::string call, rec;
  char buf[64];
  const auto field = [&rec, &buf](const char* name, const std::string& value) {
    std::snprintf(buf, sizeof buf, "<%s:%zu>", name, value.size());
    rec += buf;
    rec += value;
    rec += ' ';
  };
  for (int i = 0; i < records; ++i) {
    clock += 20 + next(600);
    if (i == records - recent) clock = (clock / 86400 + 1) * 86400;
    int y, m, d;
    civil(clock / 86400, y, m, d);
    const int secs = static_cast<int>(clock % 86400);
    if (i == records - recent) recentFrom = y * 10000 + m * 100 + d;

    call = kPrefixes[next(std::size(kPrefixes))];
    call += static_cast<char>('0' + next(10));
    call += static_cast<char>('A' + next(26));
    call += static_cast<char>('A' + next(26));
    if (next(3)) call += static_cast<char>('A' + next(26));
    const Band& band = kBands[next(std::size(kBands))];
    const char* mode = kModes[next(std::size(kModes))];
    const bool digital = mode[0] == 'F' && mode[1] == 'T';
    const auto report = [&]() -> std::string {
      if (digital) {
        std::snprintf(buf, sizeof buf, "%c%02u", next(2) ? '+' : '-', next(25));
      } else if (mode[0] == 'C' || mode[0] == 'R') {
        std::snprintf(buf, sizeof buf, "5%u9", 5 + next(5));
      } else {
        std::snprintf(buf, sizeof buf, "5%u", 5 + next(5));
      }
      return buf;
    };

    rec.clear();
    field("CALL", call);
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", y, m, d);
    field("QSO_DATE", buf);
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", secs / 3600, secs / 60 % 60, secs % 60);
    field("TIME_ON", buf);
    std::snprintf(buf, sizeof buf, "%.6f",
                  band.low + (band.high - band.low) * static_cast<double>(next(10000)) / 10000.0);
    field("FREQ", buf);
    field("BAND", band.name);
    field("MODE", mode);
    field("RST_SENT", report());
    field("RST_RCVD", report());
    field("TX_PWR", kPower[next(std::size(kPower))]);
    field("QSL_SENT", kSent[next(std::size(kSent))]);
    field("NAME", kNames[next(std::size(kNames))]);
    field("COMMENT", kComments[next(std::size(kComments))]);
    std::string grid;
    grid += static_cast<char>('A' + next(18));
    grid += static_cast<char>('A' + next(18));
    grid += static_cast<char>('0' + next(10));
    grid += static_cast<char>('0' + next(10));
    grid += static_cast<char>('a' + next(24));
    grid += static_cast<char>('a' + next(24));
    field("GRIDSQUARE", grid);
    rec += "<EOR>\r\n";
    std::fwrite(rec.data(), 1, rec.size(), out);
  }
  return recentFrom;
}

}  // namespace carteo::bench
