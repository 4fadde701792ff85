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

class CallSignForm {
 public:
  enum class Field {
    kCall,
    kX,
    kY,
    kCentered,
    kFace,
    kSize,
    kColor,
    kColorButton,
    kChooseFont,
    kShadowX,
    kShadowY,
    kCount
  };
  static constexpr int kCallMaxChars = 23;

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  void DoDataExchange(DataExchange<Field>& dx);
  void OnChooseFont(ControlPort<Field>& controls, FontChooser& chooser);
  void OnChooseColor(ControlPort<Field>& controls, ColorChooser& chooser,
                     CustomColors& customColors);

  std::string m_call;
  CardPos m_pos;
  std::int32_t m_centered = 0;
  FontValues m_font;  // weight and italic unused
  // The shadow boxes stay disabled at 0; no card draws a shadow.
  std::int32_t m_shadowX = 0;
  std::int32_t m_shadowY = 0;
};

}  // namespace carteo
