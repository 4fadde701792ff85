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

// The ids of one group's controls.
struct GreetingBoxes {
  int text;
  int x;
  int y;
  FontBoxes font;
  int chooseFontButton;
  int colorButton;
};

class CGreetingDlg {
 public:
  static constexpr GreetingBoxes kUpper = {1028, 1030, 1031, {1032, 1033, 1034}, 1035, 1071};
  static constexpr GreetingBoxes kLower = {1029, 1039, 1040, {1041, 1042, 1043}, 1015, 1072};
  static constexpr int kTextMaxChars = 79;

  void CopyFrom(const CardTemplate& card);
  void CopyTo(CardTemplate& card) const;

  void DoDataExchange(DataExchange& dx);
  // `upper` picks the 73 line's group, else the Pse/Tnx line's.
  void OnChooseFont(ControlPort& controls, FontChooser& chooser, bool upper);
  void OnChooseColor(ControlPort& controls, ColorChooser& chooser, CustomColors& customColors,
                     bool upper);

  GreetingLine m_73;
  GreetingLine m_pseTnx;
};

}  // namespace carteo
