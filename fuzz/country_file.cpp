// Reads arbitrary bytes as a country file and as its entity numbers, then looks up calls made of
// the input's own words in every form a lookup takes apart: what is found is always a whole,
// in-range entity. The words are read as frequencies too.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats/adif_bands.h"
#include "formats/country_file.h"

namespace {

void Check(const carteo::CountryInfo& info) {
  const std::string_view c = info.continent;
  const bool continent =
      c == "AF" || c == "AN" || c == "AS" || c == "EU" || c == "NA" || c == "OC" || c == "SA";
  if (info.name.empty() || info.primaryPrefix.empty() || !continent || info.cqZone < 1 ||
      info.cqZone > 40 || info.ituZone < 1 || info.ituZone > 90 ||
      !(std::fabs(info.latitude) <= 90) || !(std::fabs(info.longitude) <= 180) ||
      !(std::fabs(info.utcOffset) <= 24) || info.dxcc < 0) {
    std::abort();
  }
}

void LookUp(const carteo::CountryFile& file, std::string_view call) {
  if (const auto info = file.Lookup(call)) Check(*info);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  carteo::CountryFile file = carteo::CountryFile::Parse(text);
  file.ReadEntityNumbers(text);
  if (file.EntityCount() > carteo::CountryFile::kMaxEntities) std::abort();

  int words = 0;
  std::size_t i = 0;
  while (i < text.size() && words < 64) {
    const std::size_t end = text.find_first_of(",; \t\r\n", i);
    std::string_view word = text.substr(i, end == std::string_view::npos ? end : end - i);
    i = end == std::string_view::npos ? text.size() : end + 1;
    if (word.empty()) continue;
    ++words;
    const std::string_view band = carteo::BandOfFrequency(word);
    if (!band.empty() && band.back() != 'm') std::abort();
    if (word.front() == '=') word.remove_prefix(1);
    const std::string call(word);
    LookUp(file, call);
    LookUp(file, call + "/P");
    LookUp(file, call + "/4");
    LookUp(file, call + "/MM");
    LookUp(file, "EA8/" + call);
    LookUp(file, call + "/PA3");
  }
  return 0;
}
