#pragma once
// How many cards of the list go into each bureau bundle. A card goes where its first QSO's card
// goes: the QSOs of one card are with one station.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/bureau.h"
#include "model/card_template.h"
#include "model/qso_list.h"

namespace carteo {

struct BundleCount {
  std::string name;
  int cards = 0;
  int qsos = 0;
  bool noBureau = false;  // the entity's bureau doesn't exist or doesn't forward cards

  bool operator==(const BundleCount&) const = default;
};

// The bundles that the cards of `qsos` on cards of `card` fill, in bundle order.
std::vector<BundleCount> CountBundles(const CardTemplate& card, const QsoList& qsos,
                                      const CountryFile* countries, const NoBureauList& noBureau);

// One line a bundle, "NAME<TAB>CARDS<TAB>QSOS", with "<TAB>no bureau" where that applies.
std::string BundleLines(const std::vector<BundleCount>& bundles);

// The bundle of card `index` (from 0) of the list; nothing past the last card.
std::optional<Bundle> BundleOfCard(const CardTemplate& card, const QsoList& qsos,
                                   std::int64_t index, const CountryFile* countries);

// What the status bar says of card `index` (from 0): "W1AW: bureau bundle K1", with ", no bureau"
// where that applies; empty past the last card.
std::string CardBundleText(const CardTemplate& card, const QsoList& qsos, std::int64_t index,
                           const CountryFile* countries, const NoBureauList& noBureau);

}  // namespace carteo
