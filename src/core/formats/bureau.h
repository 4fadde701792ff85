#pragma once
// Cards for the QSL bureaus: the bundle that each QSO's card goes into, the order in which the
// outgoing bureaus ask their members to hand cards in, and the entities whose bureau doesn't
// exist or doesn't forward cards.

#include <set>
#include <string>
#include <string_view>

#include "formats/country_file.h"
#include "model/qso_list.h"

namespace carteo {

// The bundle of a call that the country file doesn't know; it comes after every other.
inline constexpr std::string_view kUnknownBundle = "?";

struct Bundle {
  std::string name;    // the entity's primary prefix, or a call area of the USA; kUnknownBundle
  std::string entity;  // the entity's primary prefix; empty for kUnknownBundle

  bool operator==(const Bundle&) const = default;
};

// The call that a QSO's card is addressed to at the bureau: the QSL manager's when QSL_VIA names
// one ("EA5KB", "via EA5KB"), else the QSO's call; of a guest call (EA8/DL1AA/P, DL1AA/EA8) the
// guest's own call. Upper case.
std::string BureauCall(const QsoRecord& qso);

// The bundle of a QSO's card. The entity's primary prefix (AM to AO go with EA, M and 2 with G),
// but the USA (K) goes by call area, K0 to K9, and area 4 once more into the calls with a
// one-letter prefix (K4, N4, W4: "K4 one-letter") and those with a two-letter one (AA4, KC4, WA4:
// "K4 two-letter"). Entities of their own (KG4, KP4, KH6, KL ...) stay theirs. kUnknownBundle
// without a country file or for a call it doesn't know.
Bundle BundleOf(const QsoRecord& qso, const CountryFile* countries);

// Whether bundle `a` comes before bundle `b`: by name, digits before letters, letters in either
// case alike; kUnknownBundle last.
bool BundleBefore(std::string_view a, std::string_view b);

// Puts the list in the bureau's order: by bundle, inside a bundle by the call the card goes to and
// then by the QSO's call, letters in either case alike. QSOs that compare equal keep their order,
// so a station's QSOs stay together and its cards hold the same QSOs as before.
void SortForBureau(QsoList& list, const CountryFile* countries);

// The entities whose QSL bureau doesn't exist or doesn't forward cards, by primary prefix as the
// country file writes it. The text has one prefix a line, first on the line; '#' starts a comment,
// blank lines are passed over.
class NoBureauList {
 public:
  static NoBureauList Parse(std::string_view text);
  bool Contains(std::string_view entity) const { return entities_.count(std::string(entity)) > 0; }
  bool empty() const { return entities_.empty(); }

 private:
  std::set<std::string> entities_;
};

// What the QSO List and the bundle list show for a QSO whose entity has no bureau.
inline constexpr std::string_view kNoBureauMark = "no bureau";

}  // namespace carteo
