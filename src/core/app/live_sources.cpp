/*
 * Describes the three live sources through one traits table and keeps their on/off state, address
 * and port in the profile. The same address and port checks serve the profile reader and the
 * --listen parser. ReadLiveSources starts from the defaults and overrides each field only when the
 * stored value passes these checks. ParseListenArgs also starts from the defaults and switches on
 * each source named.
 */
#include "app/live_sources.h"

#include <charconv>

namespace carteo {

namespace {

// The rows must stay in the order of LiveSourceKind, because TraitsOf indexes by the enum value
// and DefaultLiveSources pairs rows with array slots by position.
constexpr LiveSourceTraits kTraits[] = {
    {LiveSourceKind::kWsjtx, "WSJT-X", "Wsjtx", "--wsjtx", 2237},
    {LiveSourceKind::kAdifUdp, "ADIF", "AdifUdp", "--adif-udp", 2333},
    {LiveSourceKind::kN1mm, "N1MM", "N1mm", "--n1mm", 12060},
};

// The size limit keeps from_chars within int range. Callers pass digits only, and the v < 0 test
// rejects a leading '-'. For example, "65536" passes the size test but fails against a max of
// 65535.
std::optional<int> ReadDecimal(std::string_view text, int max) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v > max) {
    return std::nullopt;
  }
  return v;
}

// For example, "Wsjtx" with "Port" gives "WsjtxPort".
std::string Key(const LiveSourceTraits& traits, std::string_view what) {
  return std::string(traits.key).append(what);
}

}  // namespace

const LiveSourceTraits& TraitsOf(LiveSourceKind kind) {
  return kTraits[static_cast<std::size_t>(kind)];
}

LiveSources DefaultLiveSources() {
  LiveSources sources;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    sources[i] = {kTraits[i].kind, false, kDefaultLiveAddress, kTraits[i].defaultPort};
  }
  return sources;
}

LiveSources ReadLiveSources(Profile& profile) {
  LiveSources sources = DefaultLiveSources();
  for (LiveSource& s : sources) {
    const LiveSourceTraits& traits = TraitsOf(s.kind);
    // A missing key reads as 0, which means off.
    s.on = profile.GetInt(kLiveSection, Key(traits, "On"), 0) != 0;
    const std::string address = profile.GetString(kLiveSection, Key(traits, "Address"), "");
    // An empty or malformed address keeps 127.0.0.1.
    if (IsIpv4Address(address)) s.address = address;
    const int port = profile.GetInt(kLiveSection, Key(traits, "Port"), traits.defaultPort);
    // The default of GetInt is already the source's port, so a missing key changes nothing. A port
    // out of range keeps the default too.
    if (port >= 1 && port <= 65535) s.port = port;
  }
  return sources;
}

void WriteLiveSources(Profile& profile, const LiveSources& sources) {
  for (const LiveSource& s : sources) {
    const LiveSourceTraits& traits = TraitsOf(s.kind);
    profile.WriteInt(kLiveSection, Key(traits, "On"), s.on ? 1 : 0);
    profile.WriteString(kLiveSection, Key(traits, "Address"), s.address);
    profile.WriteInt(kLiveSection, Key(traits, "Port"), s.port);
  }
}

bool IsIpv4Address(std::string_view text) {
  for (int part = 0; part < 4; ++part) {
    // The first three parts end at the next dot, and the last at the end of the text. dot > 3
    // rejects parts longer than 3 digits. An empty part passes here but fails in ReadDecimal.
    const std::size_t dot = part < 3 ? text.find('.') : text.size();
    if (dot == std::string_view::npos || dot > 3) return false;
    const std::string_view digits = text.substr(0, dot);
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
    }
    if (!ReadDecimal(digits, 255)) return false;
    // After the fourth part the whole rest is removed, so a trailing ".5" in "1.2.3.4.5" has
    // already failed the digit test.
    text.remove_prefix(part < 3 ? dot + 1 : dot);
  }
  return text.empty();
}

bool IsMulticastAddress(std::string_view ipv4) {
  if (!IsIpv4Address(ipv4)) return false;
  // The address passed the check above, so its first part always parses.
  const int first = *ReadDecimal(ipv4.substr(0, ipv4.find('.')), 255);
  return first >= 224 && first <= 239;
}

std::optional<AddressPort> ParseAddressPort(std::string_view text,
                                            std::string_view defaultAddress) {
  AddressPort out{std::string(defaultAddress), 0};
  if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    out.address = text.substr(0, colon);
    if (!IsIpv4Address(out.address)) return std::nullopt;
    text.remove_prefix(colon + 1);
  }
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const std::optional<int> port = ReadDecimal(text, 65535);
  // Port 0 is refused, so "0" gives nothing.
  if (!port || *port == 0) return std::nullopt;
  out.port = *port;
  return out;
}

std::optional<ListenArgs> ParseListenArgs(std::span<const std::string_view> args) {
  ListenArgs out;
  // Arguments are read in pairs of a switch and a value. An unknown switch, a repeated one or a
  // missing value gives nothing, while an empty list gives all sources off with anyNamed false.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    LiveSource* source = nullptr;
    for (LiveSource& s : out.sources) {
      if (args[i] == TraitsOf(s.kind).option) source = &s;
    }
    if (source == nullptr || source->on || i + 1 >= args.size()) return std::nullopt;
    const std::optional<AddressPort> at = ParseAddressPort(args[i + 1], kDefaultLiveAddress);
    if (!at) return std::nullopt;
    source->on = true;
    source->address = at->address;
    source->port = at->port;
    out.anyNamed = true;
  }
  return out;
}

}  // namespace carteo
