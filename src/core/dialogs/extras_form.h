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

template <class Field>
struct ExtraLineFields {
  Field x;
  Field y;
  Field text;
  Field centered;
  int maxChars;
};

class ExtrasForm {
 public:
  enum class Field {
    kLine1X,
    kLine1Y,
    kLine1Text,
    kLine1Centered,
    kLine2X,
    kLine2Y,
    kLine2Text,
    kLine2Centered,
    kLine3X,
    kLine3Y,
    kLine3Text,
    kLine3Centered,
    kLine4X,
    kLine4Y,
    kLine4Text,
    kLine4Centered,
    kLine5X,
    kLine5Y,
    kLine5Text,
    kLine5Centered,
    kLine6X,
    kLine6Y,
    kLine6Text,
    kLine6Centered,
    kFace,
    kSize,
    kColor,
    kColorButton,
    kChooseFont,
    kCount
  };
  // Lines 1 and 2 stop at 100 characters. Lines 3 to 6 may take up to what a line of the card
  // holds (119); a longer text is refused rather than cut without a word.
  static constexpr ExtraLineFields<Field> kLines[kExtraLines] = {
      {Field::kLine1X, Field::kLine1Y, Field::kLine1Text, Field::kLine1Centered, 100},
      {Field::kLine2X, Field::kLine2Y, Field::kLine2Text, Field::kLine2Centered, 100},
      {Field::kLine3X, Field::kLine3Y, Field::kLine3Text, Field::kLine3Centered, 119},
      {Field::kLine4X, Field::kLine4Y, Field::kLine4Text, Field::kLine4Centered, 119},
      {Field::kLine5X, Field::kLine5Y, Field::kLine5Text, Field::kLine5Centered, 119},
      {Field::kLine6X, Field::kLine6Y, Field::kLine6Text, Field::kLine6Centered, 119}};

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  void DoDataExchange(DataExchange<Field>& dx);
  void OnChooseFont(ControlPort<Field>& controls, FontChooser& chooser);
  void OnChooseColor(ControlPort<Field>& controls, ColorChooser& chooser,
                     CustomColors& customColors);

  ExtraLineValues m_lines[kExtraLines];
  FontValues m_font;
};

}  // namespace carteo
