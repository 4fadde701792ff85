#include "formats/bureau.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace carteo {

namespace {

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCase(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), Upper);
  return out;
}

std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The manager's call that a QSL_VIA value names ("EA5KB", "via EA5KB", "EA5KB (direct)"); nothing
// for a value that names no call ("BURO", "LoTW").
std::optional<std::string> ManagerCall(std::string_view via) {
  via = Trim(via);
  const std::string upper = UpperCase(via.substr(0, 4));
  if (upper == "VIA " || upper == "VIA:") via = Trim(via.substr(4));
  const std::string_view word = via.substr(0, via.find_first_of(" \t,;("));
  const std::string home = CountryFile::HomeCall(word);
  if (!IsCallShaped(home)) return std::nullopt;
  return home;
}

// Letters compared without regard to case.
int CompareFolded(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(Upper(a[i]));
    const auto y = static_cast<unsigned char>(Upper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

std::string BureauCall(const QsoRecord& qso) {
  if (std::optional<std::string> manager = ManagerCall(qso.fields.Get(QsoField::kQslVia))) {
    return *std::move(manager);
  }
  return CountryFile::HomeCall(TextOf(qso.call));
}

namespace {

// The bundle of the call a card is addressed to (BureauCall's).
Bundle BundleOfCall(const std::string& call, const CountryFile* countries) {
  Bundle unknown{std::string(kUnknownBundle), {}};
  if (countries == nullptr) return unknown;
  const std::optional<CountryInfo> info = countries->Lookup(call);
  if (!info) return unknown;
  Bundle bundle{info->primaryPrefix, info->primaryPrefix};
  // The USA's incoming bureaus are one per call area, and area 4, the largest, has two.
  const std::size_t digit = call.find_first_of("0123456789");
  if (info->primaryPrefix == "K" && digit != std::string::npos) {
    bundle.name += call[digit];
    if (call[digit] == '4') bundle.name += digit == 1 ? " one-letter" : " two-letter";
  }
  return bundle;
}

}  // namespace

Bundle BundleOf(const QsoRecord& qso, const CountryFile* countries) {
  return BundleOfCall(BureauCall(qso), countries);
}

bool BundleBefore(std::string_view a, std::string_view b) {
  if ((a == kUnknownBundle) != (b == kUnknownBundle)) return b == kUnknownBundle;
  return CompareFolded(a, b) < 0;
}

void SortForBureau(QsoList& list, const CountryFile* countries) {
  struct Key {
    std::string bundle;
    std::string bureauCall;
  };
  const auto count = static_cast<std::size_t>(list.Count());
  std::vector<Key> keys(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string call = BureauCall(list.records[i]);
    keys[i] = {BundleOfCall(call, countries).name, std::move(call)};
  }
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (keys[a].bundle != keys[b].bundle) return BundleBefore(keys[a].bundle, keys[b].bundle);
    if (const int c = CompareFolded(keys[a].bureauCall, keys[b].bureauCall); c != 0) return c < 0;
    return CompareFolded(TextOf(list.records[a].call), TextOf(list.records[b].call)) < 0;
  });
  std::vector<QsoRecord> sorted;
  sorted.reserve(count);
  for (std::size_t i : order) sorted.push_back(std::move(list.records[i]));
  std::move(sorted.begin(), sorted.end(), list.records);
}

NoBureauList NoBureauList::Parse(std::string_view text) {
  NoBureauList list;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    line = Trim(line.substr(0, line.find('#')));
    const std::string_view entity = line.substr(0, line.find_first_of(" \t"));
    if (!entity.empty()) list.entities_.emplace(entity);
  }
  return list;
}

}  // namespace carteo
