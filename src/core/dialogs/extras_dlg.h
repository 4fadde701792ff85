#pragma once
// The Extras Properties dialog: six extra lines, each with a text, a position and a centred box,
// sharing one font.

#include <cstdint>
#include <string>

#include "dialogs/choosers.h"
#include "dialogs/data_exchange.h"
#include "dialogs/font_chooser.h"
#include "model/card_template.h"

namespace carteo {

struct ExtraLineValues {
  std::string text;
  CardPos pos;
  std::int32_t centered = 0;
};

struct ExtraLineBoxes {
  int x;
  int y;
  int text;
  int centered;
  int maxChars;
};

class CExtrasDlg {
 public:
  // Lines 1 and 2 stop at 100 characters. Lines 3 to 6 may take up to what a line of the card
  // holds (119); a longer text is refused rather than cut without a word.
  static constexpr ExtraLineBoxes kLines[kExtraLines] = {
      {1044, 1045, 1048, 1046, 100}, {1019, 1020, 1049, 1047, 100}, {1024, 1025, 1051, 1050, 119},
      {1026, 1027, 1053, 1052, 119}, {1028, 1029, 1055, 1054, 119}, {1030, 1031, 1057, 1056, 119}};
  static constexpr FontBoxes kFontBoxes = {1021, 1022, 1023};
  static constexpr int kChooseFontButton = 1014;
  static constexpr int kColorButton = 1066;

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  void DoDataExchange(DataExchange& dx);
  void OnChooseFont(ControlPort& controls, FontChooser& chooser);
  void OnChooseColor(ControlPort& controls, ColorChooser& chooser, CustomColors& customColors);

  ExtraLineValues m_lines[kExtraLines];
  FontValues m_font;
};

}  // namespace carteo
