#pragma once
// The live sources the program listens to: WSJT-X and the programs of its protocol, ADIF over UDP,
// and the contact messages of N1MM Logger+ and fldigi. Each is on or off and listens at an IPv4
// address and port: 127.0.0.1 by default, a multicast group (224.0.0.0 to 239.255.255.255) to join,
// or 0.0.0.0 for every interface. They are kept in the profile's section "Live", all off unless the
// user turns them on.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/profile.h"

namespace carteo {

enum class LiveSourceKind { kWsjtx, kAdifUdp, kN1mm };

struct LiveSource {
  LiveSourceKind kind = LiveSourceKind::kWsjtx;
  bool on = false;
  std::string address;
  int port = 0;

  bool operator==(const LiveSource&) const = default;
};

using LiveSources = std::array<LiveSource, 3>;  // in the order of LiveSourceKind

struct LiveSourceTraits {
  LiveSourceKind kind;
  std::string_view name;    // as the user sees it: "WSJT-X"
  std::string_view key;     // the profile's keys begin with it: "Wsjtx"
  std::string_view option;  // the switch of carteo --listen: "--wsjtx"
  int defaultPort;
};

inline constexpr char kLiveSection[] = "Live";
inline constexpr char kDefaultLiveAddress[] = "127.0.0.1";
inline constexpr char kAnyAddress[] = "0.0.0.0";

// What sets a source apart: its name, its profile keys, its switch, its port.
const LiveSourceTraits& TraitsOf(LiveSourceKind kind);

// All off, at 127.0.0.1 and each source's own port.
LiveSources DefaultLiveSources();
// The keys <key>On, <key>Address and <key>Port of section "Live"; an address or port that can't
// be used gives the default.
LiveSources ReadLiveSources(Profile& profile);
void WriteLiveSources(Profile& profile, const LiveSources& sources);

// Four decimal numbers of 0 to 255 separated by dots.
bool IsIpv4Address(std::string_view text);
bool IsMulticastAddress(std::string_view ipv4);

// [ADDR:]PORT, the address an IPv4 address (`defaultAddress` when none is given) and the port 1 to
// 65535; nothing otherwise.
struct AddressPort {
  std::string address;
  int port = 0;
};
std::optional<AddressPort> ParseAddressPort(std::string_view text, std::string_view defaultAddress);

struct ListenArgs {
  LiveSources sources = DefaultLiveSources();  // those named are on
  bool anyNamed = false;
};

// [--wsjtx [ADDR:]PORT] [--adif-udp [ADDR:]PORT] [--n1mm [ADDR:]PORT], each at most once; nothing
// for any other form.
std::optional<ListenArgs> ParseListenArgs(std::span<const std::string_view> args);

}  // namespace carteo
