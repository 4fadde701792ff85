#pragma once
// The small country file of the bureau tests: an entity of each kind that a bundle is made of.

#include <fstream>
#include <sstream>

#include "formats/country_file.h"

namespace carteo::testing {

inline CountryFile BureauCountries() {
  std::ifstream in(CARTEO_TEST_DATA "/bureau/cty.dat");
  std::stringstream text;
  text << in.rdbuf();
  return CountryFile::Parse(text.str());
}

}  // namespace carteo::testing
