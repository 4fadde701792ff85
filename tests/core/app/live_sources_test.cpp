/*
 * Checks the three live QSO sources, WSJT-X, ADIF over UDP and N1MM, each with an on flag, address
 * and port. It covers their defaults and their storage under the "Live" profile section. It also
 * checks the IPv4 and multicast tests for addresses, and ParseListenArgs reading --wsjtx,
 * --adif-udp and --n1mm.
 */
#include "app/live_sources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory_profile.h"

namespace carteo {
namespace {

// An empty profile must give the defaults: every source off, on the loopback address, with ports
// 2237, 2333 and 12060 in that order.
TEST(LiveSources, AllOffByDefaultAtTheLoopbackAndEachSourcesPort) {
  MemoryProfile profile;
  const LiveSources s = ReadLiveSources(profile);
  EXPECT_EQ(s, DefaultLiveSources());
  const std::vector<std::pair<std::string, int>> expected = {
      {"127.0.0.1", 2237}, {"127.0.0.1", 2333}, {"127.0.0.1", 12060}};
  for (std::size_t i = 0; i < s.size(); ++i) {
    EXPECT_FALSE(s[i].on) << i;
    EXPECT_EQ(std::make_pair(s[i].address, s[i].port), expected[i]) << i;
  }
}

TEST(LiveSources, AreKeptInTheProfileUnderTheirKeys) {
  MemoryProfile profile;
  LiveSources s = DefaultLiveSources();
  s[0] = {LiveSourceKind::kWsjtx, true, "224.0.0.73", 2238};
  s[2] = {LiveSourceKind::kN1mm, true, "0.0.0.0", 12061};
  WriteLiveSources(profile, s);
  EXPECT_EQ(ReadLiveSources(profile), s);
  // Keys are the source's prefix followed by On, Address or Port, and the on flag is stored as 1
  // or 0. The default of 9 for AdifUdpOn proves that a 0 was written, not that the key is missing.
  EXPECT_EQ(profile.GetInt("Live", "WsjtxOn", 0), 1);
  EXPECT_EQ(profile.GetString("Live", "WsjtxAddress", ""), "224.0.0.73");
  EXPECT_EQ(profile.GetInt("Live", "WsjtxPort", 0), 2238);
  EXPECT_EQ(profile.GetInt("Live", "AdifUdpOn", 9), 0);
  EXPECT_EQ(profile.GetString("Live", "AdifUdpAddress", ""), "127.0.0.1");
  EXPECT_EQ(profile.GetInt("Live", "AdifUdpPort", 0), 2333);
  EXPECT_EQ(profile.GetInt("Live", "N1mmOn", 0), 1);
  EXPECT_EQ(profile.GetString("Live", "N1mmAddress", ""), "0.0.0.0");
  EXPECT_EQ(profile.GetInt("Live", "N1mmPort", 0), 12061);
  // Values that can't be used give the defaults.
  profile.WriteString("Live", "WsjtxAddress", "localhost");
  profile.WriteInt("Live", "WsjtxPort", 70000);
  const LiveSources read = ReadLiveSources(profile);
  EXPECT_EQ(read[0].address, "127.0.0.1");
  EXPECT_EQ(read[0].port, 2237);
}

TEST(LiveSources, Addresses) {
  struct Case {
    const char* text;
    bool ipv4;
    bool multicast;
  };
  // The rows show the rules. IPv4 means exactly four decimal parts, each 0 to 255, with no spaces,
  // no sign, no empty part and no zero padding such as 0001. Multicast is a first part of 224 to
  // 239.
  const Case cases[] = {
      {"127.0.0.1", true, false},       {"224.0.0.73", true, true}, {"239.255.255.255", true, true},
      {"223.255.255.255", true, false}, {"240.0.0.1", true, false}, {"0.0.0.0", true, false},
      {"256.0.0.1", false, false},      {"1.2.3", false, false},    {"1.2.3.4.5", false, false},
      {"1..2.3", false, false},         {"a.b.c.d", false, false},  {"", false, false},
      {"1.2.3.4 ", false, false},       {"+1.2.3.4", false, false}, {"0001.2.3.4", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsIpv4Address(c.text), c.ipv4) << c.text;
    EXPECT_EQ(IsMulticastAddress(c.text), c.multicast) << c.text;
  }
}

TEST(LiveSources, ListenArguments) {
  struct Case {
    std::vector<std::string_view> args;
    bool ok;
    std::string sources;  // on sources as address:port, or - for off
  };
  const Case cases[] = {
      {{}, true, "- - -"},
      {{"--wsjtx", "2237"}, true, "127.0.0.1:2237 - -"},
      {{"--n1mm", "0.0.0.0:12060", "--wsjtx", "224.0.0.73:2237"},
       true,
       "224.0.0.73:2237 - 0.0.0.0:12060"},
      {{"--adif-udp", "2333"}, true, "- 127.0.0.1:2333 -"},
      {{"--wsjtx"}, false, ""},
      {{"--wsjtx", "0"}, false, ""},
      {{"--wsjtx", "65536"}, false, ""},
      {{"--wsjtx", "localhost:2237"}, false, ""},
      {{"--wsjtx", "2237", "--wsjtx", "2238"}, false, ""},
      {{"--fldigi", "12060"}, false, ""},
      {{"2237"}, false, ""},
  };
  for (const Case& c : cases) {
    const std::optional<ListenArgs> a = ParseListenArgs(c.args);
    ASSERT_EQ(a.has_value(), c.ok) << c.sources;
    if (!a) continue;
    std::string got;
    for (const LiveSource& s : a->sources) {
      if (!got.empty()) got += ' ';
      got += s.on ? s.address + ":" + std::to_string(s.port) : "-";
    }
    EXPECT_EQ(got, c.sources);
    // anyNamed is true whenever at least one source switch was given.
    EXPECT_EQ(a->anyNamed, !c.args.empty());
  }
}

}  // namespace
}  // namespace carteo
