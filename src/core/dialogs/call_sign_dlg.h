#pragma once
// The Call Sign Properties dialog: the station's call sign, its position and its font (face, size
// and colour; the call sign is always drawn extra bold and upright).

#include <cstdint>
#include <string>

#include "dialogs/choosers.h"
#include "dialogs/data_exchange.h"
#include "dialogs/font_chooser.h"
#include "model/card_template.h"

namespace carteo {

class CCallSignDlg {
 public:
  static constexpr int kCallBox = 1016;
  static constexpr int kXBox = 1017;
  static constexpr int kYBox = 1018;
  static constexpr int kCenteredBox = 1093;
  static constexpr FontBoxes kFontBoxes = {1019, 1020, 1021};
  static constexpr int kChooseFontButton = 1014;
  static constexpr int kColorButton = 1066;
  static constexpr int kShadowXBox = 1022;
  static constexpr int kShadowYBox = 1023;
  static constexpr int kCallMaxChars = 23;

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  void DoDataExchange(DataExchange& dx);
  void OnChooseFont(ControlPort& controls, FontChooser& chooser);
  void OnChooseColor(ControlPort& controls, ColorChooser& chooser, CustomColors& customColors);

  std::string m_call;
  CardPos m_pos;
  std::int32_t m_centered = 0;
  FontValues m_font;  // weight and italic unused
  // The shadow boxes stay disabled at 0; no card draws a shadow.
  std::int32_t m_shadowX = 0;
  std::int32_t m_shadowY = 0;
};

}  // namespace carteo
