// The Call Sign, Name/Address, Greeting and Extras dialogs: what they show, what they refuse and
// what they copy back.

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "dialogs/call_sign_form.h"
#include "dialogs/extras_form.h"
#include "dialogs/greeting_form.h"
#include "dialogs/name_address_form.h"
#include "support/fake_controls.h"

namespace carteo {
namespace {

template <class Dlg>
struct Opened {
  explicit Opened(const CardTemplate& card) {
    dlg.CopyFrom(card);
    LoadControls(dlg, controls);
  }
  // Confirms and copies back over `card`; the refusal when there is one.
  std::optional<Refusal<typename Dlg::Field>> Ok(CardTemplate& card) {
    auto refusal = SaveControls(dlg, controls);
    if (!refusal) dlg.CopyTo(card);
    return refusal;
  }
  Dlg dlg;
  FakeControls<typename Dlg::Field> controls;
};

CardTemplate DefaultCard() {
  CardTemplate card;
  card.m_call = "N0CALL";
  return card;
}

TEST(CallSignDialog, ShowsTheCallElement) {
  CardTemplate card = DefaultCard();
  Opened<CallSignForm> call(card);
  using D = CallSignForm;
  auto& t = call.controls.texts;
  EXPECT_EQ(t[D::Field::kCall], "N0CALL");
  EXPECT_EQ(call.controls.limits[D::Field::kCall], 23);
  EXPECT_EQ(t[D::Field::kX], "18");
  EXPECT_EQ(t[D::Field::kY], "300");
  EXPECT_EQ(t[D::Field::kFace], "Courier New");
  EXPECT_EQ(t[D::Field::kSize], "120");
  EXPECT_EQ(t[D::Field::kColor], "128");
  EXPECT_EQ(t[D::Field::kShadowX], "0");
  EXPECT_EQ(t[D::Field::kShadowY], "0");
  EXPECT_FALSE(call.controls.checks[D::Field::kCentered]);
}

TEST(CallSignDialog, CopiesBackWithCenteredAsZeroOrOne) {
  struct Case {
    std::uint8_t stored;
    bool click;
    std::uint8_t back;
  };
  const Case cases[] = {{0, false, 0}, {0, true, 1}, {1, false, 1},  {2, false, 1},
                        {5, false, 0}, {5, true, 1}, {200, false, 0}};
  for (const Case& c : cases) {
    CardTemplate card = DefaultCard();
    card.m_callCentered = c.stored;
    Opened<CallSignForm> call(card);
    if (c.click) call.controls.checks[CallSignForm::Field::kCentered] = true;
    ASSERT_FALSE(call.Ok(card));
    EXPECT_EQ(card.m_callCentered, c.back) << "stored " << int{c.stored} << " click " << c.click;
  }
}

TEST(CallSignDialog, CopiesEveryBoxBack) {
  CardTemplate card = DefaultCard();
  Opened<CallSignForm> call(card);
  using D = CallSignForm;
  auto& t = call.controls.texts;
  t[D::Field::kCall] = std::string(23, 'W');
  t[D::Field::kX] = "275";
  t[D::Field::kY] = "310";
  t[D::Field::kFace] = "Arial";
  t[D::Field::kSize] = "96";
  t[D::Field::kColor] = "255";
  t[D::Field::kShadowX] = "4";  // never reaches the card
  ASSERT_FALSE(call.Ok(card));
  EXPECT_EQ(card.m_call.view(), std::string(23, 'W'));
  EXPECT_EQ(card.m_callPos, (CardPos{275, 310}));
  EXPECT_EQ(card.m_callFont.view(), "Arial");
  EXPECT_EQ(card.m_callSize, 96);
  EXPECT_EQ(card.m_callColor, Colour{255u});
}

TEST(CallSignDialog, ATypedFaceMustBeAnInstalledFont) {
  using D = CallSignForm;
  struct Case {
    const char* name;
    const char* face;
    const char* message;  // null: taken
  };
  const Case cases[] = {
      {"an installed font", "DejaVu Serif", nullptr},
      {"a number", "100",
       "Face: no font named \"100\" is installed. Type the name of one, or pick one with Choose "
       "Font."},
      // The card's own face stays, although this computer has no such font.
      {"the face the box was filled with", "Courier New", nullptr},
  };
  for (const Case& c : cases) {
    CardTemplate card = DefaultCard();
    Opened<CallSignForm> call(card);
    call.controls.uninstalledFonts = {"100", "Courier New"};
    call.controls.texts[D::Field::kFace] = c.face;
    const auto refusal = call.Ok(card);
    if (c.message == nullptr) {
      EXPECT_FALSE(refusal) << c.name;
      EXPECT_EQ(card.m_callFont.view(), c.face) << c.name;
      continue;
    }
    ASSERT_TRUE(refusal) << c.name;
    EXPECT_EQ(refusal->field, D::Field::kFace) << c.name;
    EXPECT_EQ(refusal->message, c.message) << c.name;
    EXPECT_EQ(card.m_callFont.view(), "Courier New") << c.name;
  }
}

TEST(CallSignDialog, RefusesALongCallOrABadNumber) {
  using D = CallSignForm;
  struct Case {
    D::Field box;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {D::Field::kCall, std::string(24, 'W'), "Please enter no more than 23 characters."},
      {D::Field::kSize, "", "Please enter an integer."},
      {D::Field::kX, "1e3", "Please enter an integer."},
      {D::Field::kFace, std::string(120, 'f'), "Please enter no more than 119 characters."}};
  for (const Case& c : cases) {
    CardTemplate card = DefaultCard();
    Opened<CallSignForm> call(card);
    call.controls.texts[c.box] = c.text;
    const auto refusal = call.Ok(card);
    ASSERT_TRUE(refusal) << "box " << static_cast<int>(c.box);
    EXPECT_EQ(refusal->field, c.box);
    EXPECT_EQ(refusal->message, c.message);
    EXPECT_EQ(card.m_call.view(), "N0CALL");
  }
}

TEST(CallSignDialog, ChoosersChangeTheFontValues) {
  CardTemplate card = DefaultCard();
  Opened<CallSignForm> call(card);
  FixedFontChooser font(FontChoice{"Arial", 166, true, true, Colour{0x00FF0000}, {}});
  call.dlg.OnChooseFont(call.controls, font);
  EXPECT_EQ(font.requests[0].height, 166);
  EXPECT_EQ(font.requests[0].weight, 0);
  Colour custom[kCustomColorCount] = {};
  FixedColorChooser color(Colour{0x00000080});
  call.dlg.OnChooseColor(call.controls, color, custom);
  EXPECT_EQ(color.initials[0], Colour{0x00FF0000u});
  ASSERT_FALSE(call.Ok(card));
  EXPECT_EQ(card.m_callFont.view(), "Arial");
  EXPECT_EQ(card.m_callSize, 119);
  EXPECT_EQ(card.m_callColor, Colour{0x00000080u});
}

TEST(NameAddressDialog, CopiesLinesFontAndPosition) {
  CardTemplate card;
  card.m_addrLines[0] = "Chris Q Sample";
  card.m_addrStyle.weight = 700;
  card.m_addrStyle.italic = 1;
  Opened<NameAddressForm> addr(card);
  using D = NameAddressForm;
  for (D::Field line : D::kLines) EXPECT_EQ(addr.controls.limits[line], 119);
  EXPECT_EQ(addr.controls.texts[D::kLines[0]], "Chris Q Sample");
  EXPECT_EQ(addr.controls.texts[D::Field::kFace], "Times New Roman");
  EXPECT_EQ(addr.controls.texts[D::Field::kColor], std::to_string(0x00800000));
  addr.controls.texts[D::kLines[3]] = std::string(119, 'z');
  addr.controls.texts[D::Field::kX] = "410";
  ASSERT_FALSE(addr.Ok(card));
  EXPECT_EQ(card.m_addrLines[3].view(), std::string(119, 'z'));
  EXPECT_EQ(card.m_addrPos, (CardPos{410, 340}));
  EXPECT_EQ(card.m_addrStyle.weight, 700);  // carried through untouched
  EXPECT_EQ(card.m_addrStyle.italic, 1);

  addr.controls.texts[D::kLines[1]] = std::string(120, 'z');
  const auto refusal = addr.Ok(card);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message, "Please enter no more than 119 characters.");
}

TEST(GreetingDialog, UpperGroupIsThe73LineAndLowerThePseTnxLine) {
  CardTemplate card;
  Opened<GreetingForm> greeting(card);
  using D = GreetingForm;
  auto& t = greeting.controls.texts;
  EXPECT_EQ(t[D::kUpper.text], "73,");
  EXPECT_EQ(t[D::kUpper.x], "30");
  EXPECT_EQ(t[D::kLower.text], "Tnx  QSL  Pse");
  EXPECT_EQ(t[D::kLower.x], "440");
  EXPECT_EQ(greeting.controls.limits[D::kUpper.text], 79);
  EXPECT_EQ(greeting.controls.limits[D::kLower.text], 79);

  FixedFontChooser upperFont(FontChoice{"Arial", 28, true, false, Colour{0x000000FF}, {}});
  greeting.dlg.OnChooseFont(greeting.controls, upperFont, true);
  Colour custom[kCustomColorCount] = {};
  FixedColorChooser lowerColor(Colour{0x00008000});
  greeting.dlg.OnChooseColor(greeting.controls, lowerColor, custom, false);
  t[D::kUpper.text] = "73 de";
  t[D::kLower.y] = "35";
  ASSERT_FALSE(greeting.Ok(card));

  EXPECT_EQ(card.m_73Text.view(), "73 de");
  EXPECT_EQ(card.m_73Style.face.view(), "Arial");
  EXPECT_EQ(card.m_73Style.size, 20);
  EXPECT_EQ(card.m_73Style.weight, 700);
  EXPECT_EQ(card.m_73Style.color, Colour{0x000000FFu});
  EXPECT_EQ(card.m_pseTnxStyle.face.view(), "Times New Roman");
  EXPECT_EQ(card.m_pseTnxStyle.size, 12);
  EXPECT_EQ(card.m_pseTnxStyle.weight, 400);
  EXPECT_EQ(card.m_pseTnxStyle.color, Colour{0x00008000u});
  EXPECT_EQ(card.m_pseTnxPos, (CardPos{440, 35}));
  EXPECT_EQ(card.m_73Pos, (CardPos{30, 30}));
}

TEST(ExtrasDialog, LinesThreeToSixTakeMoreThanOneAndTwoButNeverMoreThanTheCardHolds) {
  struct Case {
    int line;
    std::size_t length;
    int refusedAt;  // 0: accepted
  };
  const Case cases[] = {{0, 100, 0}, {0, 101, 100}, {1, 101, 100}, {2, 101, 0},
                        {2, 119, 0}, {2, 120, 119}, {5, 119, 0},   {5, 500, 119}};
  for (const Case& c : cases) {
    CardTemplate card;
    Opened<ExtrasForm> extras(card);
    const ExtraLineFields<ExtrasForm::Field>& boxes = ExtrasForm::kLines[c.line];
    EXPECT_EQ(extras.controls.limits[boxes.text], boxes.maxChars);
    extras.controls.texts[boxes.text] = std::string(c.length, 'e');
    const auto refusal = extras.Ok(card);
    const std::string name =
        "line " + std::to_string(c.line + 1) + ", " + std::to_string(c.length) + " characters";
    if (c.refusedAt == 0) {
      EXPECT_FALSE(refusal) << name;
      EXPECT_EQ(card.m_extras[c.line].text.view().size(), c.length) << name;
    } else {
      ASSERT_TRUE(refusal) << name;
      EXPECT_EQ(refusal->field, boxes.text) << name;
      EXPECT_EQ(refusal->message, MaxCharsMessage(c.refusedAt)) << name;
      EXPECT_EQ(card.m_extras[c.line].text.view(), "") << name;
    }
  }
}

TEST(ExtrasDialog, CopiesEveryLineAndTheSharedFont) {
  CardTemplate card;
  card.m_extras[4].centered = 0;
  card.m_extras[5].centered = 9;
  Opened<ExtrasForm> extras(card);
  using D = ExtrasForm;
  EXPECT_EQ(extras.controls.texts[D::kLines[1].y], "150");
  EXPECT_TRUE(extras.controls.checks[D::kLines[0].centered]);
  EXPECT_FALSE(extras.controls.checks[D::kLines[4].centered]);
  EXPECT_FALSE(extras.controls.checks[D::kLines[5].centered]);
  extras.controls.texts[D::kLines[2].text] = "Grid EN50";
  extras.controls.texts[D::kLines[2].x] = "20";
  extras.controls.checks[D::kLines[2].centered] = false;
  extras.controls.texts[D::Field::kSize] = "10";
  ASSERT_FALSE(extras.Ok(card));
  EXPECT_EQ(card.m_extras[2].text.view(), "Grid EN50");
  EXPECT_EQ(card.m_extras[2].pos, (CardPos{20, 130}));
  EXPECT_EQ(card.m_extras[2].centered, 0);
  EXPECT_EQ(card.m_extras[5].centered, 0);
  EXPECT_EQ(card.m_extraStyle.size, 10);
}

}  // namespace
}  // namespace carteo
