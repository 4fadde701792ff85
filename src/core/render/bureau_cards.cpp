#include "render/bureau_cards.h"

#include <algorithm>
#include <map>

#include "render/page_composer.h"

namespace carteo {

std::vector<BundleCount> CountBundles(const CardTemplate& card, const QsoList& qsos,
                                      const CountryFile* countries, const NoBureauList& noBureau) {
  std::map<std::string, BundleCount> byName;
  for (int first = 0; first < qsos.Count();) {
    const int end = CardEnd(card, qsos, first);
    const Bundle bundle = BundleOf(*qsos.At(first), countries);
    BundleCount& count = byName[bundle.name];
    count.name = bundle.name;
    count.noBureau = !bundle.entity.empty() && noBureau.Contains(bundle.entity);
    ++count.cards;
    count.qsos += end - first;
    first = end;
  }
  std::vector<BundleCount> bundles;
  for (auto& [name, count] : byName) bundles.push_back(std::move(count));
  std::stable_sort(bundles.begin(), bundles.end(), [](const BundleCount& a, const BundleCount& b) {
    return BundleBefore(a.name, b.name);
  });
  return bundles;
}

std::string BundleLines(const std::vector<BundleCount>& bundles) {
  std::string out;
  for (const BundleCount& b : bundles) {
    out += b.name;
    out += '\t';
    out += std::to_string(b.cards);
    out += '\t';
    out += std::to_string(b.qsos);
    if (b.noBureau) {
      out += '\t';
      out += kNoBureauMark;
    }
    out += '\n';
  }
  return out;
}

std::optional<Bundle> BundleOfCard(const CardTemplate& card, const QsoList& qsos,
                                   std::int64_t index, const CountryFile* countries) {
  if (index < 0) return std::nullopt;
  const int first = CardStart(card, qsos, index);
  if (first >= qsos.Count()) return std::nullopt;
  return BundleOf(*qsos.At(first), countries);
}

std::string CardBundleText(const CardTemplate& card, const QsoList& qsos, std::int64_t index,
                           const CountryFile* countries, const NoBureauList& noBureau) {
  const std::optional<Bundle> bundle = BundleOfCard(card, qsos, index, countries);
  if (!bundle) return {};
  std::string text(TextOf(qsos.At(CardStart(card, qsos, index))->call));
  text += ": bureau bundle ";
  text += bundle->name;
  if (!bundle->entity.empty() && noBureau.Contains(bundle->entity)) {
    text += ", ";
    text += kNoBureauMark;
  }
  return text;
}

}  // namespace carteo
