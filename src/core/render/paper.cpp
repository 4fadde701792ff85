#include "render/paper.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/parse_number.h"
#include "model/settings.h"

namespace carteo {

namespace {
constexpr std::int32_t kUmPerMm = 1000;
constexpr std::int32_t kUmPerUnit = 254;  // a hundredth of an inch

struct NamedPaper {
  std::string_view name;
  Paper paper;
};
constexpr NamedPaper kNamedPapers[] = {
    {"letter", kLetterPaper}, {"a4", kA4Paper}, {"legal", kLegalPaper}};

std::int32_t Units(std::int32_t um) {
  return (um + kUmPerUnit / 2) / kUmPerUnit;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}

// Whole millimetres in range, digits only.
std::optional<std::int32_t> Millimetres(std::string_view s) {
  const auto mm = s.size() <= 4 ? ParseDigits(s) : std::nullopt;
  if (!mm || *mm < kMinPaperMm || *mm > kMaxPaperMm) return std::nullopt;
  return mm;
}
}  // namespace

std::int32_t Paper::Width() const {
  return Units(widthUm);
}

std::int32_t Paper::Height() const {
  return Units(heightUm);
}

std::string Paper::Name() const {
  for (const NamedPaper& named : kNamedPapers) {
    if (named.paper.kind == kind && kind != PaperKind::kMillimetres) return std::string(named.name);
  }
  return std::to_string(widthUm / kUmPerMm) + "x" + std::to_string(heightUm / kUmPerMm) + "mm";
}

std::optional<Paper> ParsePaper(std::string_view text) {
  for (const NamedPaper& named : kNamedPapers) {
    if (EqualsNoCase(text, named.name)) return named.paper;
  }
  if (text.size() < 2 || !EqualsNoCase(text.substr(text.size() - 2), "mm")) return std::nullopt;
  const std::string_view size = text.substr(0, text.size() - 2);
  const std::size_t x = size.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = Millimetres(size.substr(0, x));
  const auto height = Millimetres(size.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return Paper{PaperKind::kMillimetres, *width * kUmPerMm, *height * kUmPerMm};
}

std::string PaperError(std::string_view text) {
  return "unknown paper \"" + std::string(text) +
         "\": use letter, a4, legal or WIDTHxHEIGHTmm in whole millimetres from " +
         std::to_string(kMinPaperMm) + " to " + std::to_string(kMaxPaperMm) + " (e.g. 140x90mm)";
}

Paper PaperOfSize(double widthMm, double heightMm) {
  for (const NamedPaper& named : kNamedPapers) {
    if (std::abs(widthMm * kUmPerMm - named.paper.widthUm) < kUmPerMm / 2 &&
        std::abs(heightMm * kUmPerMm - named.paper.heightUm) < kUmPerMm / 2) {
      return named.paper;
    }
  }
  const auto whole = [](double mm) {
    return static_cast<std::int32_t>(
               std::lround(std::clamp<double>(mm, kMinPaperMm, kMaxPaperMm))) *
           kUmPerMm;
  };
  return Paper{PaperKind::kMillimetres, whole(widthMm), whole(heightMm)};
}

Paper ReadPaperSetting(Profile& profile) {
  return ParsePaper(profile.GetString(kSettingsSection, kPaperKey, "")).value_or(kLetterPaper);
}

bool HasPaperSetting(Profile& profile) {
  return ParsePaper(profile.GetString(kSettingsSection, kPaperKey, "")).has_value();
}

void WritePaperSetting(Profile& profile, const Paper& paper) {
  profile.WriteString(kSettingsSection, kPaperKey, paper.Name());
}

PrintOffset ReadPrintOffset(Profile& profile) {
  const auto read = [&](const char* key) {
    return std::clamp(profile.GetInt(kSettingsSection, key, 0), -kMaxPrintOffset, kMaxPrintOffset);
  };
  return {read(kPrintOffsetXKey), read(kPrintOffsetYKey)};
}

void WritePrintOffset(Profile& profile, const PrintOffset& offset) {
  profile.WriteInt(kSettingsSection, kPrintOffsetXKey, offset.x);
  profile.WriteInt(kSettingsSection, kPrintOffsetYKey, offset.y);
}

Sheet SheetOf(const Paper& paper, bool landscape) {
  return landscape ? Sheet{paper.Height(), paper.Width()} : Sheet{paper.Width(), paper.Height()};
}

namespace {
// `columns` by `rows` cards, centred on the sheet, filled column by column as the default card's
// places are; nothing when they don't fit the printable area.
std::optional<CardLayout> Centred(const Paper& paper, bool landscape, int columns, int rows) {
  const Sheet sheet = SheetOf(paper, landscape);
  const std::int32_t left = (sheet.width - columns * kCardWidth) / 2;
  const std::int32_t top = (sheet.height - rows * kCardHeight) / 2;
  if (left < kPrintableMargin || top < kPrintableMargin) return std::nullopt;
  CardLayout layout;
  layout.landscape = landscape;
  layout.numCards = columns * rows;
  const std::string cards =
      layout.numCards == 1 ? "1 card" : std::to_string(layout.numCards) + " cards";
  layout.name = cards + (landscape ? ", landscape" : ", portrait");
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      layout.origins[c * rows + r] = {left + c * kCardWidth, -(top + (r + 1) * kCardHeight)};
    }
  }
  return layout;
}
}  // namespace

std::vector<CardLayout> CardLayouts(const Paper& paper) {
  const struct {
    bool landscape;
    int columns, rows;
  } kinds[] = {{false, 1, 1}, {false, 1, 2}, {false, 1, 3}, {true, 1, 2}, {true, 2, 2}};
  std::vector<CardLayout> layouts;
  for (const auto& k : kinds) {
    if (auto layout = Centred(paper, k.landscape, k.columns, k.rows)) layouts.push_back(*layout);
  }
  return layouts;
}

bool PastPrintableArea(CardPos origin, const Paper& paper, bool landscape) {
  const Sheet sheet = SheetOf(paper, landscape);
  const std::int64_t left = origin.x, right = std::int64_t{origin.x} + kCardWidth;
  const std::int64_t top = -(std::int64_t{origin.y} + kCardHeight),
                     bottom = -std::int64_t{origin.y};
  return left < kPrintableMargin || top < kPrintableMargin ||
         right > sheet.width - kPrintableMargin || bottom > sheet.height - kPrintableMargin;
}

std::string PrintableAreaWarning(const CardTemplate& card, const Paper& paper, bool landscape) {
  std::string warning;
  const int places = std::clamp<std::int32_t>(card.m_numCards, 1, kCardSlots);
  for (int k = 0; k < places; ++k) {
    if (!PastPrintableArea(card.m_cardOrigin[k], paper, landscape)) continue;
    if (!warning.empty()) warning += '\n';
    warning += "Card " + std::to_string(k + 1) + " runs past the printable area of the paper.";
  }
  return warning;
}

}  // namespace carteo
