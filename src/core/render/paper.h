#pragma once
// The paper that pages are printed on or exported to: US Letter, A4, US Legal or a size given in
// millimetres, as the command line names it ("letter", "a4", "legal", "140x90mm") and as the
// profile keeps the choice of File > Print Setup (section "Settings", key "Paper").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/profile.h"
#include "model/card_template.h"

namespace carteo {

enum class PaperKind { kLetter, kA4, kLegal, kMillimetres };

struct Paper {
  PaperKind kind = PaperKind::kLetter;
  // The size in micrometres, exact for every named paper and for whole millimetres.
  std::int32_t widthUm = 215900;
  std::int32_t heightUm = 279400;

  // Hundredths of an inch, rounded: the page's size in card units.
  std::int32_t Width() const;
  std::int32_t Height() const;
  // The name that ParsePaper reads back: "letter", "a4", "legal" or "WxHmm".
  std::string Name() const;

  bool operator==(const Paper&) const = default;
};

inline constexpr Paper kLetterPaper{};
inline constexpr Paper kA4Paper{PaperKind::kA4, 210000, 297000};
inline constexpr Paper kLegalPaper{PaperKind::kLegal, 215900, 355600};

// A paper of its own size is 50 to 1000 mm each way: smaller holds no card part worth printing,
// larger is no sheet a printer takes.
inline constexpr std::int32_t kMinPaperMm = 50;
inline constexpr std::int32_t kMaxPaperMm = 1000;

inline constexpr const char* kPaperKey = "Paper";

// "letter", "a4" or "legal" (capitals or not), or "WxHmm" with whole millimetres in range; nothing
// for anything else.
std::optional<Paper> ParsePaper(std::string_view text);
// Why `text` is no paper, for the user.
std::string PaperError(std::string_view text);
// The named paper whose size this is (within half a millimetre), else a paper of that size in
// whole millimetres.
Paper PaperOfSize(double widthMm, double heightMm);

// The paper chosen in Print Setup; Letter when none was chosen or the profile's value is unusable.
Paper ReadPaperSetting(Profile& profile);
// Whether Print Setup chose a paper at all.
bool HasPaperSetting(Profile& profile);
void WritePaperSetting(Profile& profile, const Paper& paper);

// What Print Setup calibrates a printer with: hundredths of an inch added to every card place on
// a printer (x to the right, y upward as card places are), never to a PDF or PNG file. A printer's
// page origin is the corner of its printable area, which lies where the printer says; the offset
// makes up for what it says wrongly.
struct PrintOffset {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const PrintOffset&) const = default;
};
inline constexpr const char* kPrintOffsetXKey = "PrintOffsetX";
inline constexpr const char* kPrintOffsetYKey = "PrintOffsetY";
// An offset beyond two inches either way is no calibration; it is cut to that.
inline constexpr std::int32_t kMaxPrintOffset = 200;

PrintOffset ReadPrintOffset(Profile& profile);
void WritePrintOffset(Profile& profile, const PrintOffset& offset);

// The part of the paper a printer reaches, taken as all but a quarter inch round the edge, which
// most printers manage; card places are measured from the paper's top-left corner, as in a PDF.
inline constexpr std::int32_t kPrintableMargin = 25;

// The paper as it lies, upright or turned on its side (`landscape`): its width and height in
// hundredths of an inch.
struct Sheet {
  std::int32_t width = 0;
  std::int32_t height = 0;
};
Sheet SheetOf(const Paper& paper, bool landscape);

// Card places that fit a paper, offered by Set > Page besides typing the origins.
struct CardLayout {
  std::string name;  // "3 cards, portrait"
  bool landscape = false;
  std::int32_t numCards = 1;
  CardPos origins[kCardSlots] = {};
};

// 1, 2 or 3 cards in one column, centred on the paper upright; 2 in a column and 4 in two columns,
// centred on the paper turned on its side, where they fit its printable area. Unused places are
// left at the page's corner.
std::vector<CardLayout> CardLayouts(const Paper& paper);

// Whether card place `origin` runs past the printable area of `paper` (turned on its side when
// `landscape`).
bool PastPrintableArea(CardPos origin, const Paper& paper, bool landscape = false);
// "Card 3 runs past the printable area of the paper." for each used place of `card` that does;
// empty when all fit.
std::string PrintableAreaWarning(const CardTemplate& card, const Paper& paper,
                                 bool landscape = false);

}  // namespace carteo
