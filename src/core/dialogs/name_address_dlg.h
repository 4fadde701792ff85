#pragma once
// The Name/Address Properties dialog: the four address lines, their position and their font.

#include <string>

#include "dialogs/choosers.h"
#include "dialogs/data_exchange.h"
#include "dialogs/font_chooser.h"
#include "model/card_template.h"

namespace carteo {

class CNameAddressDlg {
 public:
  static constexpr int kLineBox[kAddrLines] = {1024, 1025, 1026, 1027};
  static constexpr int kXBox = 1017;
  static constexpr int kYBox = 1018;
  static constexpr FontBoxes kFontBoxes = {1019, 1020, 1021};
  static constexpr int kChooseFontButton = 1014;
  static constexpr int kColorButton = 1066;
  static constexpr int kLineMaxChars = 119;

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  void DoDataExchange(DataExchange& dx);
  void OnChooseFont(ControlPort& controls, FontChooser& chooser);
  void OnChooseColor(ControlPort& controls, ColorChooser& chooser, CustomColors& customColors);

  std::string m_lines[kAddrLines];
  CardPos m_pos;
  FontValues m_font;
};

}  // namespace carteo
