#pragma once
// The country file that contest and logging programs share (cty.dat): which DXCC entity, zones,
// continent and place a call sign belongs to. Each entity is a line
//   Name: CQ zone: ITU zone: continent: latitude: longitude: UTC offset: primary prefix:
// followed by its prefixes and calls, separated by commas and ended by ';'. "=CALL" is one whole
// call; a prefix or call may carry its own (CQ zone), [ITU zone], <latitude/longitude>,
// {continent} and ~UTC offset~. A primary prefix that starts with '*' is an entity of the WAE list
// alone, which is not a DXCC entity; those are left out. The file has no entity numbers: cty.csv,
// shipped beside it, gives them by primary prefix in its first and third columns.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace carteo {

struct CountryInfo {
  std::string name;
  std::string primaryPrefix;
  int cqZone = 0;
  int ituZone = 0;
  std::string continent;  // AF, AN, AS, EU, NA, OC or SA
  // Degrees north and east, and hours ahead of UTC. The file counts longitude west and the offset
  // the other way round; both are turned to the usual signs when read.
  double latitude = 0;
  double longitude = 0;
  double utcOffset = 0;
  int dxcc = 0;  // the DXCC (ADIF) entity number; 0 when unknown
};

class CountryFile {
 public:
  // Far beyond the shipped file (under 400 entities, under 30,000 entries), so that a damaged or
  // hostile file can't make the tables grow without end; what comes after is not read.
  static constexpr std::size_t kMaxEntities = 4096;
  static constexpr std::size_t kMaxEntries = std::size_t{1} << 18;

  // The entities of a cty.dat text. Whatever can't be read is skipped: a header with a missing or
  // out-of-range field drops its entity, an entry that is not a call with well-formed overrides
  // drops that entry, a missing ';' ends the list at the next header or at the end. When the same
  // prefix or call is listed twice, the first wins.
  static CountryFile Parse(std::string_view text);

  // Takes the entity numbers of a cty.csv text ("1A,Sov Mil Order of Malta,246,...") for the
  // entities whose primary prefix is in its first column and that have none yet; lines that are
  // not of that shape are passed over. Returns how many entities got one.
  int ReadEntityNumbers(std::string_view csv);

  // The entity of a call (either case, blanks around it ignored): a whole call that the file lists
  // first, else the longest listed prefix that begins it. Operating suffixes such as /P, /M, /QRP
  // are passed over; /MM and /AM are at sea or in the air, in no entity. Of two parts, the shorter
  // is looked up when it is a listed prefix, alone or with a call area (EA8/DL1AA, DL1XYZ/PA,
  // VE3XYZ/W4), else the longer (of parts as long, the one shaped like a call). A single digit
  // moves the call to that call area: K2ND/4 is looked up as K4ND. A whole call listed with its
  // suffixes (DF8AN/P/LH) is found as listed.
  std::optional<CountryInfo> Lookup(std::string_view call) const;

  // The part of a call that is the station's own whole call, in upper case: DL1AA of EA8/DL1AA/P
  // and of DL1AA/EA8, K2ND of K2ND/4. Of two parts shaped like a call the longer; the call as it
  // is (upper case, without operating suffixes) when no part is shaped like one.
  static std::string HomeCall(std::string_view call);

  std::size_t EntityCount() const { return entities_.size(); }
  bool empty() const { return entities_.empty(); }

 private:
  struct Entity {
    std::string name;
    std::string primaryPrefix;
    int cqZone = 0;
    int ituZone = 0;
    char continent[2] = {};
    double latitude = 0;
    double longitude = 0;
    double utcOffset = 0;
    int dxcc = 0;
  };
  // The rarer overrides of one entry; most entries have none, many a CQ and an ITU zone.
  struct Place {
    double latitude = 0;
    double longitude = 0;
    double utcOffset = 0;
    char continent[2] = {};
    bool hasPosition = false;
    bool hasOffset = false;
  };
  struct Entry {
    std::uint32_t entity = 0;
    std::int16_t cqZone = 0;  // 0: the entity's
    std::int16_t ituZone = 0;
    std::uint32_t place = kNoPlace;  // index into places_
  };
  static constexpr std::uint32_t kNoPlace = 0xFFFFFFFF;

  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  using EntryMap = std::unordered_map<std::string, Entry, TextHash, std::equal_to<>>;

  const Entry* FindCall(std::string_view call) const;
  // The longest listed prefix that begins `call`, and its length.
  const Entry* FindPrefix(std::string_view call, std::size_t* length = nullptr) const;
  const Entry* FindWhole(std::string_view call) const;
  CountryInfo Info(const Entry& entry) const;

  std::vector<Entity> entities_;
  std::vector<Place> places_;
  EntryMap calls_;
  EntryMap prefixes_;
  std::size_t longestPrefix_ = 0;
};

// A call, not a prefix: a digit after the first character with letters after it (DL1XYZ, 3DA0BP;
// not EA8 or PA).
bool IsCallShaped(std::string_view part);

// The largest country file read; the one that is shipped is a third of a megabyte.
inline constexpr std::size_t kMaxCountryFileBytes = 16u << 20;

// Reads a cty.dat file, and the numbers of the cty.csv in the same folder when there is one (a
// missing or unreadable cty.csv leaves every number 0). Nothing, with the reason in `error`, when
// the file can't be read, is larger than kMaxCountryFileBytes or holds no entity.
std::optional<CountryFile> LoadCountryFile(const std::string& path, std::string* error = nullptr);

}  // namespace carteo
