#pragma once
// The Name/Address Properties dialog: the four address lines, their position and their font.

#include <string>

#include "dialogs/choosers.h"
#include "dialogs/data_exchange.h"
#include "dialogs/font_chooser.h"
#include "model/card_template.h"

namespace carteo {

class NameAddressForm {
 public:
  enum class Field {
    kLine1,
    kLine2,
    kLine3,
    kLine4,
    kX,
    kY,
    kFace,
    kSize,
    kColor,
    kColorButton,
    kChooseFont,
    kCount
  };
  static constexpr Field kLines[kAddrLines] = {Field::kLine1, Field::kLine2, Field::kLine3,
                                               Field::kLine4};
  static constexpr int kLineMaxChars = 119;

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  void DoDataExchange(DataExchange<Field>& dx);
  void OnChooseFont(ControlPort<Field>& controls, FontChooser& chooser);
  void OnChooseColor(ControlPort<Field>& controls, ColorChooser& chooser,
                     CustomColors& customColors);

  std::string m_lines[kAddrLines];
  CardPos m_pos;
  FontValues m_font;
};

}  // namespace carteo
