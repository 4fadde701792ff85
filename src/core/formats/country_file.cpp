#include "formats/country_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/atomic_file.h"
#include "base/parse_number.h"
#include "base/read_only_file.h"

namespace carteo {

namespace {

// The shipped file's names are at most 26 characters, its calls at most 21.
constexpr std::size_t kMaxName = 64;
constexpr std::size_t kMaxPrimaryPrefix = 16;
constexpr std::size_t kMaxEntryCall = 32;
// The longest call a lookup takes, with its prefix and suffixes.
constexpr std::size_t kMaxLookup = 64;
constexpr int kMaxCqZone = 40;
constexpr int kMaxItuZone = 90;

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsCallChar(char c) {
  return IsLetter(c) || IsDigit(c) || c == '/';
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Upper(c);
  return out;
}

// A decimal such as "-12.43" or "+5.5", read without the locale.
std::optional<double> ParseDecimal(std::string_view s, double limit) {
  s = Trim(s);
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  double value = 0;
  const char* end = s.data() + s.size();
  const auto [stop, ec] = std::from_chars(s.data(), end, value, std::chars_format::fixed);
  if (s.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  if (value < -limit || value > limit) return std::nullopt;
  return value;
}

std::optional<int> ParseZone(std::string_view s, int max) {
  const auto value = ParseDigits(Trim(s));
  if (!value || *value < 1 || *value > max) return std::nullopt;
  return *value;
}

bool ParseContinent(std::string_view s, char (&out)[2]) {
  s = Trim(s);
  if (s.size() != 2) return false;
  const char a = Upper(s[0]);
  const char b = Upper(s[1]);
  for (const char* known : {"AF", "AN", "AS", "EU", "NA", "OC", "SA"}) {
    if (a == known[0] && b == known[1]) {
      out[0] = a;
      out[1] = b;
      return true;
    }
  }
  return false;
}

// The file counts longitude west and gives the offset of UTC from local time; a program shows the
// other signs. A zero stays +0, not -0.
double Negated(double value) {
  return value == 0 ? 0.0 : -value;
}

struct Header {
  std::string_view name;
  std::string_view primaryPrefix;
  bool waeOnly = false;
  int cqZone = 0;
  int ituZone = 0;
  char continent[2] = {};
  double latitude = 0;
  double longitude = 0;
  double utcOffset = 0;
  std::string_view rest;  // after the primary prefix's colon: the first entries, in a compact file
};

std::optional<Header> ParseHeader(std::string_view line) {
  std::string_view fields[8];
  std::size_t count = 0;
  std::size_t pos = 0;
  while (count < 8 && pos <= line.size()) {
    const std::size_t colon = line.find(':', pos);
    if (colon == std::string_view::npos) {
      // The last colon may be missing; the primary prefix then ends the line.
      fields[count++] = line.substr(pos);
      pos = line.size() + 1;
      break;
    }
    fields[count++] = line.substr(pos, colon - pos);
    pos = colon + 1;
  }
  if (count < 8) return std::nullopt;
  Header h;
  h.rest = pos < line.size() ? line.substr(pos) : std::string_view();
  h.name = Trim(fields[0]);
  h.primaryPrefix = Trim(fields[7]);
  if (!h.primaryPrefix.empty() && h.primaryPrefix.front() == '*') {
    h.waeOnly = true;
    h.primaryPrefix.remove_prefix(1);
  }
  if (h.name.empty() || h.name.size() > kMaxName || h.primaryPrefix.empty() ||
      h.primaryPrefix.size() > kMaxPrimaryPrefix) {
    return std::nullopt;
  }
  for (const char c : h.primaryPrefix) {
    if (!IsCallChar(c)) return std::nullopt;
  }
  for (const char c : h.name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
  }
  const auto cq = ParseZone(fields[1], kMaxCqZone);
  const auto itu = ParseZone(fields[2], kMaxItuZone);
  const auto latitude = ParseDecimal(fields[4], 90);
  const auto longitude = ParseDecimal(fields[5], 180);
  const auto offset = ParseDecimal(fields[6], 24);
  if (!cq || !itu || !ParseContinent(fields[3], h.continent) || !latitude || !longitude ||
      !offset) {
    return std::nullopt;
  }
  h.cqZone = *cq;
  h.ituZone = *itu;
  h.latitude = *latitude;
  h.longitude = Negated(*longitude);
  h.utcOffset = Negated(*offset);
  return h;
}

struct ParsedEntry {
  std::string_view call;
  bool whole = false;
  int cqZone = 0;
  int ituZone = 0;
  char continent[2] = {};
  bool hasPosition = false;
  double latitude = 0;
  double longitude = 0;
  bool hasOffset = false;
  double utcOffset = 0;
};

// One entry: "=CALL" or a prefix, then any overrides. An override that can't be read drops the
// entry: a prefix with wrong zones would be worse than none.
std::optional<ParsedEntry> ParseEntry(std::string_view token) {
  ParsedEntry e;
  if (!token.empty() && token.front() == '=') {
    e.whole = true;
    token.remove_prefix(1);
  }
  std::size_t n = 0;
  while (n < token.size() && IsCallChar(token[n])) ++n;
  if (n == 0 || n > kMaxEntryCall) return std::nullopt;
  e.call = token.substr(0, n);
  token.remove_prefix(n);
  while (!token.empty()) {
    const char open = token.front();
    const char* closers = "([<{~";
    const char* which = std::strchr(closers, open);
    if (open == 0 || which == nullptr) return std::nullopt;
    const char close = ")]>}~"[which - closers];
    const std::size_t end = token.find(close, 1);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view content = token.substr(1, end - 1);
    token.remove_prefix(end + 1);
    switch (open) {
      case '(': {
        const auto zone = ParseZone(content, kMaxCqZone);
        if (!zone) return std::nullopt;
        e.cqZone = *zone;
        break;
      }
      case '[': {
        const auto zone = ParseZone(content, kMaxItuZone);
        if (!zone) return std::nullopt;
        e.ituZone = *zone;
        break;
      }
      case '<': {
        const std::size_t slash = content.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const auto latitude = ParseDecimal(content.substr(0, slash), 90);
        const auto longitude = ParseDecimal(content.substr(slash + 1), 180);
        if (!latitude || !longitude) return std::nullopt;
        e.hasPosition = true;
        e.latitude = *latitude;
        e.longitude = Negated(*longitude);
        break;
      }
      case '{':
        if (!ParseContinent(content, e.continent)) return std::nullopt;
        break;
      default: {
        const auto offset = ParseDecimal(content, 24);
        if (!offset) return std::nullopt;
        e.hasOffset = true;
        e.utcOffset = Negated(*offset);
        break;
      }
    }
  }
  return e;
}

// Suffixes that say how or where a station works, not in which entity: portable, mobile,
// alternative address, beacon, repeater or rover, special, low power, lighthouse. Some are also
// prefixes (M is England, R Russia, B China, LH Norway), which is why they are known by name.
bool IsOperatingSuffix(std::string_view part) {
  for (const char* suffix : {"P", "M", "A", "B", "R", "J", "QRP", "QRPP", "LGT", "LH"}) {
    if (part == suffix) return true;
  }
  return false;
}

// The call moved to another call area: the last digit of the first digits after a letter is the
// area's (K2ND, 2E0ABC, 3DA0BP).
std::string MovedToArea(std::string_view call, char area) {
  std::string out(call);
  std::size_t i = 0;
  while (i < out.size() && !IsLetter(out[i])) ++i;
  while (i < out.size() && !IsDigit(out[i])) ++i;
  if (i == out.size()) return out;
  while (i + 1 < out.size() && IsDigit(out[i + 1])) ++i;
  out[i] = area;
  return out;
}

}  // namespace

CountryFile CountryFile::Parse(std::string_view text) {
  CountryFile file;
  std::size_t entryCount = 0;
  // Adds the entries of `segment` to entity `entity`; true when the ';' that ends the list is in
  // it (what follows it on the line is not read).
  const auto readEntries = [&](std::string_view segment, std::uint32_t entity) {
    std::size_t i = 0;
    while (i < segment.size()) {
      const char c = segment[i];
      if (c == ';') return true;
      if (c == ',' || IsBlank(c)) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < segment.size() && segment[end] != ',' && segment[end] != ';' &&
             !IsBlank(segment[end])) {
        ++end;
      }
      const auto entry = ParseEntry(segment.substr(i, end - i));
      i = end;
      if (!entry || entryCount >= kMaxEntries) continue;
      std::string key = UpperCase(entry->call);
      EntryMap& map = entry->whole ? file.calls_ : file.prefixes_;
      if (map.find(key) != map.end()) continue;  // the first listed wins
      Entry e;
      e.entity = entity;
      e.cqZone = static_cast<std::int16_t>(entry->cqZone);
      e.ituZone = static_cast<std::int16_t>(entry->ituZone);
      if (entry->continent[0] != 0 || entry->hasPosition || entry->hasOffset) {
        Place place;
        place.continent[0] = entry->continent[0];
        place.continent[1] = entry->continent[1];
        place.hasPosition = entry->hasPosition;
        place.latitude = entry->latitude;
        place.longitude = entry->longitude;
        place.hasOffset = entry->hasOffset;
        place.utcOffset = entry->utcOffset;
        e.place = static_cast<std::uint32_t>(file.places_.size());
        file.places_.push_back(place);
      }
      if (!entry->whole && key.size() > file.longestPrefix_) file.longestPrefix_ = key.size();
      map.emplace(std::move(key), e);
      ++entryCount;
    }
    return false;
  };

  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // Between entities, in an entity's list, or in the list of one that is left out.
  enum class State { kBetween, kEntries, kSkipping } state = State::kBetween;
  std::uint32_t entity = 0;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    // Calls hold no colon, so a line with one is a header; it also ends a list whose ';' is
    // missing.
    if (line.find(':') != std::string_view::npos) {
      const auto header = ParseHeader(line);
      if (!header || header->waeOnly || file.entities_.size() >= kMaxEntities) {
        const std::size_t lastColon = line.rfind(':');
        state = line.find(';', lastColon) == std::string_view::npos ? State::kSkipping
                                                                    : State::kBetween;
        continue;
      }
      Entity e;
      e.name = header->name;
      e.primaryPrefix = header->primaryPrefix;
      e.cqZone = header->cqZone;
      e.ituZone = header->ituZone;
      e.continent[0] = header->continent[0];
      e.continent[1] = header->continent[1];
      e.latitude = header->latitude;
      e.longitude = header->longitude;
      e.utcOffset = header->utcOffset;
      entity = static_cast<std::uint32_t>(file.entities_.size());
      file.entities_.push_back(std::move(e));
      state = readEntries(header->rest, entity) ? State::kBetween : State::kEntries;
      continue;
    }
    switch (state) {
      case State::kBetween:
        break;
      case State::kEntries:
        if (readEntries(line, entity)) state = State::kBetween;
        break;
      case State::kSkipping:
        if (line.find(';') != std::string_view::npos) state = State::kBetween;
        break;
    }
  }
  return file;
}

int CountryFile::ReadEntityNumbers(std::string_view csv) {
  std::unordered_map<std::string_view, std::uint32_t> byPrefix;
  for (std::uint32_t i = 0; i < entities_.size(); ++i) {
    byPrefix.emplace(entities_[i].primaryPrefix, i);
  }
  int numbered = 0;
  while (!csv.empty()) {
    const std::size_t newline = csv.find('\n');
    std::string_view line = csv.substr(0, newline);
    csv.remove_prefix(newline == std::string_view::npos ? csv.size() : newline + 1);
    std::string_view fields[3];
    std::size_t count = 0;
    while (count < 3) {
      const std::size_t comma = line.find(',');
      fields[count++] = Trim(line.substr(0, comma));
      if (comma == std::string_view::npos) break;
      line.remove_prefix(comma + 1);
    }
    if (count < 3) continue;
    const auto number = ParseDigits(fields[2]);
    // Entity numbers run from 1 to a few hundred; 0 means none.
    if (!number || *number < 1 || *number > 9999) continue;
    const auto it = byPrefix.find(fields[0]);
    if (it == byPrefix.end() || entities_[it->second].dxcc != 0) continue;
    entities_[it->second].dxcc = *number;
    ++numbered;
  }
  return numbered;
}

const CountryFile::Entry* CountryFile::FindCall(std::string_view call) const {
  const auto it = calls_.find(call);
  return it == calls_.end() ? nullptr : &it->second;
}

const CountryFile::Entry* CountryFile::FindPrefix(std::string_view call,
                                                  std::size_t* length) const {
  for (std::size_t n = std::min(call.size(), longestPrefix_); n > 0; --n) {
    const auto it = prefixes_.find(call.substr(0, n));
    if (it != prefixes_.end()) {
      if (length != nullptr) *length = n;
      return &it->second;
    }
  }
  return nullptr;
}

const CountryFile::Entry* CountryFile::FindWhole(std::string_view call) const {
  const Entry* entry = FindCall(call);
  return entry != nullptr ? entry : FindPrefix(call);
}

CountryInfo CountryFile::Info(const Entry& entry) const {
  const Entity& entity = entities_[entry.entity];
  CountryInfo info;
  info.name = entity.name;
  info.primaryPrefix = entity.primaryPrefix;
  info.cqZone = entry.cqZone != 0 ? entry.cqZone : entity.cqZone;
  info.ituZone = entry.ituZone != 0 ? entry.ituZone : entity.ituZone;
  info.continent.assign(entity.continent, 2);
  info.latitude = entity.latitude;
  info.longitude = entity.longitude;
  info.utcOffset = entity.utcOffset;
  info.dxcc = entity.dxcc;
  if (entry.place != kNoPlace) {
    const Place& place = places_[entry.place];
    if (place.continent[0] != 0) info.continent.assign(place.continent, 2);
    if (place.hasPosition) {
      info.latitude = place.latitude;
      info.longitude = place.longitude;
    }
    if (place.hasOffset) info.utcOffset = place.utcOffset;
  }
  return info;
}

std::string CountryFile::HomeCall(std::string_view call) {
  const std::string upper = UpperCase(Trim(call));
  std::string_view home;
  std::size_t keptEnd = 0;  // where the last part that is no operating suffix or call area ends
  for (std::size_t start = 0; start <= upper.size();) {
    const std::size_t slash = std::min(upper.find('/', start), upper.size());
    const std::string_view part(upper.data() + start, slash - start);
    if (!part.empty()) {
      const bool suffix =
          start > 0 && (IsOperatingSuffix(part) || (part.size() == 1 && IsDigit(part[0])));
      if (!suffix) keptEnd = slash;
      if (IsCallShaped(part) && part.size() > home.size()) home = part;
    }
    start = slash + 1;
  }
  return std::string(home.empty() ? std::string_view(upper).substr(0, keptEnd) : home);
}

std::optional<CountryInfo> CountryFile::Lookup(std::string_view call) const {
  call = Trim(call);
  if (call.empty() || call.size() > kMaxLookup) return std::nullopt;
  const std::string upper = UpperCase(call);
  if (const Entry* entry = FindCall(upper)) return Info(*entry);

  // The call's parts without operating suffixes and call area; a prefix may stand before the call
  // or after it.
  std::vector<std::string_view> parts;
  char area = 0;
  bool dropped = false;
  bool first = true;
  std::string_view rest = upper;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
    if (part.empty()) continue;
    const bool isFirst = std::exchange(first, false);
    if (!isFirst && (part == "MM" || part == "AM")) return std::nullopt;
    if (part.size() == 1 && IsDigit(part[0])) {
      area = part[0];
      dropped = true;
    } else if (!isFirst && IsOperatingSuffix(part)) {
      dropped = true;
    } else {
      parts.push_back(part);
    }
  }
  if (parts.empty()) return std::nullopt;
  if (dropped && area == 0 && parts.size() > 1) {
    std::string joined(parts[0]);
    for (std::size_t i = 1; i < parts.size(); ++i) {
      joined += '/';
      joined += parts[i];
    }
    if (const Entry* entry = FindCall(joined)) return Info(*entry);
  }

  std::string_view home = parts[0];
  if (parts.size() > 1) {
    // The longest part is the home call. Of equal parts, one shaped like a call is, else the
    // last: a prefix is mostly written before the call.
    std::size_t longest = 0;
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const std::size_t a = parts[i].size();
      const std::size_t b = parts[longest].size();
      if (a > b || (a == b && (IsCallShaped(parts[i]) || !IsCallShaped(parts[longest])))) {
        longest = i;
      }
    }
    std::size_t shortest = longest == 0 ? 1 : 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i != longest && parts[i].size() < parts[shortest].size()) shortest = i;
    }
    // A prefix, or one with a call area (W4, JA1); a word such as TEST that a prefix happens to
    // begin is no place.
    const std::string_view place = parts[shortest];
    std::size_t length = 0;
    const Entry* entry = FindPrefix(place, &length);
    if (entry != nullptr &&
        std::all_of(place.begin() + static_cast<std::ptrdiff_t>(length), place.end(), IsDigit)) {
      return Info(*entry);
    }
    home = parts[longest];
  }
  std::string moved;
  if (area != 0) {
    moved = MovedToArea(home, area);
    home = moved;
  }
  if (const Entry* entry = FindWhole(home)) return Info(*entry);
  return std::nullopt;
}

bool IsCallShaped(std::string_view part) {
  const std::size_t digit = part.find_first_of("0123456789", 1);
  return digit != std::string_view::npos && digit + 1 < part.size() &&
         std::any_of(part.begin() + static_cast<std::ptrdiff_t>(digit) + 1, part.end(), IsLetter);
}

namespace {

// Reads at most `limit` bytes of the file at `path`; false with the user's message otherwise.
bool ReadLimited(const std::string& path, std::size_t limit, std::string& out, std::string* error) {
  ReadOnlyFile file(path);
  if (!file.IsOpen()) {
    if (error != nullptr) *error = std::strerror(file.Error());
    return false;
  }
  out.clear();
  char buffer[65536];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
    out.append(buffer, n);
    if (out.size() > limit) {
      if (error != nullptr) {
        *error = "The country file is larger than ";
        *error += std::to_string(limit >> 20);
        *error += " MB.";
      }
      return false;
    }
    if (n < sizeof buffer) break;
  }
  if (std::ferror(file.get()) != 0) {
    if (error != nullptr) *error = std::strerror(EIO);
    return false;
  }
  return true;
}

}  // namespace

std::optional<CountryFile> LoadCountryFile(const std::string& path, std::string* error) {
  std::string text;
  if (!ReadLimited(path, kMaxCountryFileBytes, text, error)) return std::nullopt;
  CountryFile file = CountryFile::Parse(text);
  if (file.empty()) {
    if (error != nullptr) *error = "The file holds no country entries.";
    return std::nullopt;
  }
  const std::string numbers = (std::filesystem::path(path).parent_path() / "cty.csv").string();
  std::string csv;
  if (ReadWholeFile(numbers, csv, kMaxCountryFileBytes)) file.ReadEntityNumbers(csv);
  return file;
}

}  // namespace carteo
