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

class InfoBlockForm {
 public:
  enum class Field {
    kX,
    kY,
    kFace,
    kSize,
    kColor,
    kColorButton,
    kChooseFont,
    kBackground,
    kBackgroundButton,
    kDisable,
    kFill,
    kLabel89,
    kLabel102,
    kCount
  };

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  // Ends with the label rule, when the dialog opens and on OK.
  void DoDataExchange(DataExchange<Field>& dx);
  void OnChooseFont(ControlPort<Field>& controls, FontChooser& chooser);
  void OnChooseColor(ControlPort<Field>& controls, ColorChooser& chooser,
                     CustomColors& customColors);
  void OnBackgroundColor(ControlPort<Field>& controls, ColorChooser& chooser,
                         CustomColors& customColors);
  // A click on one of the four check boxes, after the box has changed its mark.
  void OnCheckClicked(ControlPort<Field>& controls, Field box);

  // The Color and background boxes show the dialog's values, not what is typed: text in the
  // caption colour on the block's background.
  BoxColors Preview() const { return {m_font.color, m_background}; }

  CardPos m_pos;
  FontValues m_font;
  Colour m_background = Colour{0};
  std::int32_t m_disabled = 0;
  std::int32_t m_filled = 0;
  std::int32_t m_label89 = 0;
  std::int32_t m_label102 = 0;
};

// At most one label box is checked, a label fills the block, and a disabled block greys the label
// and fill boxes while keeping their marks.
void ApplyLabelRule(ControlPort<InfoBlockForm::Field>& controls);

}  // namespace carteo
