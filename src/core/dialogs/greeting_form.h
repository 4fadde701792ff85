#pragma once
// The Setup Greeting Line dialog: the upper group edits the 73 line, the lower group the Pse/Tnx
// line, each with its own text, position and font.

#include <string>

#include "dialogs/choosers.h"
#include "dialogs/data_exchange.h"
#include "dialogs/font_chooser.h"
#include "model/card_template.h"

namespace carteo {

struct GreetingLine {
  std::string text;
  CardPos pos;
  FontValues font;
};

// The fields of one group.
template <class Field>
struct GreetingLineFields {
  Field text;
  Field x;
  Field y;
  FontFields<Field> font;
};

class GreetingForm {
 public:
  enum class Field {
    kUpperText,
    kUpperX,
    kUpperY,
    kUpperFace,
    kUpperSize,
    kUpperColor,
    kUpperColorButton,
    kUpperChooseFont,
    kLowerText,
    kLowerX,
    kLowerY,
    kLowerFace,
    kLowerSize,
    kLowerColor,
    kLowerColorButton,
    kLowerChooseFont,
    kCount
  };
  static constexpr GreetingLineFields<Field> kUpper = {
      Field::kUpperText,
      Field::kUpperX,
      Field::kUpperY,
      {Field::kUpperFace, Field::kUpperSize, Field::kUpperColor, Field::kUpperColorButton,
       Field::kUpperChooseFont}};
  static constexpr GreetingLineFields<Field> kLower = {
      Field::kLowerText,
      Field::kLowerX,
      Field::kLowerY,
      {Field::kLowerFace, Field::kLowerSize, Field::kLowerColor, Field::kLowerColorButton,
       Field::kLowerChooseFont}};
  static constexpr int kTextMaxChars = 79;

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  void DoDataExchange(DataExchange<Field>& dx);
  // `upper` picks the 73 line's group, else the Pse/Tnx line's.
  void OnChooseFont(ControlPort<Field>& controls, FontChooser& chooser, bool upper);
  void OnChooseColor(ControlPort<Field>& controls, ColorChooser& chooser,
                     CustomColors& customColors, bool upper);

  GreetingLine m_73;
  GreetingLine m_pseTnx;
};

}  // namespace carteo
