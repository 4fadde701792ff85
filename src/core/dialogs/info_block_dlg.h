#pragma once
// The Set Info Block Properties dialog: the block's position, caption font, background, and
// whether it is drawn, filled or replaced by an address label.

#include <cstdint>

#include "dialogs/choosers.h"
#include "dialogs/color_chooser.h"
#include "dialogs/data_exchange.h"
#include "dialogs/font_chooser.h"
#include "model/card_template.h"

namespace carteo {

class CInfoBlockDlg {
 public:
  static constexpr int kXBox = 1017;
  static constexpr int kYBox = 1018;
  static constexpr FontBoxes kFontBoxes = {1019, 1020, 1021};
  static constexpr int kChooseFontButton = 1014;
  static constexpr int kColorButton = 1066;
  static constexpr int kBackgroundBox = 1037;
  static constexpr int kBackgroundButton = 1036;
  static constexpr int kDisableBox = 1049;
  static constexpr int kFillBox = 1051;
  static constexpr int kLabel89Box = 1064;
  static constexpr int kLabel102Box = 1065;

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  // Ends with the label rule, when the dialog opens and on OK.
  void DoDataExchange(DataExchange& dx);
  void OnChooseFont(ControlPort& controls, FontChooser& chooser);
  void OnChooseColor(ControlPort& controls, ColorChooser& chooser, CustomColors& customColors);
  void OnBackgroundColor(ControlPort& controls, ColorChooser& chooser, CustomColors& customColors);
  // A click on one of the four check boxes, after the box has changed its mark.
  void OnCheckClicked(ControlPort& controls, int box);

  // The Color and background boxes show the dialog's values, not what is typed: text in the
  // caption colour on the block's background.
  BoxColors Preview() const { return {m_font.color, m_background}; }

  CardPos m_pos;
  FontValues m_font;
  COLORREF m_background = 0;
  std::int32_t m_disabled = 0;
  std::int32_t m_filled = 0;
  std::int32_t m_label89 = 0;
  std::int32_t m_label102 = 0;
};

// At most one label box is checked, a label fills the block, and a disabled block greys the label
// and fill boxes while keeping their marks.
void ApplyLabelRule(ControlPort& controls);

}  // namespace carteo
