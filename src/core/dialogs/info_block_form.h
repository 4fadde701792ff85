#pragma once
// The Set Info Block Properties dialog: the block's position, the six captions and their font,
// the field each column shows, background, whether it is drawn, filled or replaced by an address
// label, and how many QSOs a card carries.

#include <cstdint>
#include <string>

#include "dialogs/choosers.h"
#include "dialogs/color_chooser.h"
#include "dialogs/data_exchange.h"
#include "dialogs/font_chooser.h"
#include "model/card_field_names.h"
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
    kQsosPerCard,
    kCaption1,
    kCaption2,
    kCaption3,
    kCaption4,
    kCaption5,
    kCaption6,
    kColumnField1,
    kColumnField2,
    kColumnField3,
    kColumnField4,
    kColumnField5,
    kColumnField6,
    kCount
  };
  // The longest caption, a line break counting as one character.
  static constexpr int kCaptionMaxChars = 23;

  static Field CaptionField(int column) {
    return static_cast<Field>(static_cast<int>(Field::kCaption1) + column);
  }
  // The label beside caption box `column` ("Caption 1:"); a refused box is named by it.
  static std::string CaptionLabel(int column);
  // The choice, beside caption `column`, of the field that column shows.
  static Field ColumnField(int column) {
    return static_cast<Field>(static_cast<int>(Field::kColumnField1) + column);
  }

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  // A caption's box shows each line break as "\n" and takes "\n" back as one. A column's field is
  // chosen from the names a card can show. Ends with the label rule, when the dialog opens and on
  // OK.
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
  std::int32_t m_qsosPerCard = 1;
  std::string m_captions[kBlockColumns];
  std::string m_fields[kBlockColumns];
};

// At most one label box is checked, a label fills the block, and a disabled block greys the label
// and fill boxes while keeping their marks.
void ApplyLabelRule(ControlPort<InfoBlockForm::Field>& controls);

}  // namespace carteo
