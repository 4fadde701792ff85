#include "dialogs/qr_code_form.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/fake_controls.h"

namespace carteo {
namespace {

using F = QrCodeForm::Field;

struct Opened {
  explicit Opened(const CardTemplate& card) {
    dlg.CopyFrom(card);
    LoadControls(dlg, controls);
  }
  QrCodeForm dlg;
  FakeControls<F> controls;
};

TEST(QrCodeForm, ShowsTheCardsCodeAndCopiesItBack) {
  Opened opened(CardTemplate{});
  EXPECT_FALSE(opened.controls.checks[F::kOn]);
  EXPECT_EQ(opened.controls.texts[F::kX], "425");
  EXPECT_EQ(opened.controls.texts[F::kY], "262");
  EXPECT_EQ(opened.controls.texts[F::kSize], "118");

  opened.controls.checks[F::kOn] = true;
  opened.controls.texts[F::kX] = "20";
  opened.controls.texts[F::kY] = " 140 ";
  opened.controls.texts[F::kSize] = "100";
  ASSERT_FALSE(SaveControls(opened.dlg, opened.controls));
  CardTemplate card;
  opened.dlg.CopyTo(card);
  EXPECT_EQ(card.m_qrCode, 1);
  EXPECT_EQ(card.m_qrCodePos, (CardPos{20, 140}));
  EXPECT_EQ(card.m_qrCodeSize, 100);

  Opened again(card);
  EXPECT_TRUE(again.controls.checks[F::kOn]);
  again.controls.checks[F::kOn] = false;
  ASSERT_FALSE(SaveControls(again.dlg, again.controls));
  again.dlg.CopyTo(card);
  EXPECT_EQ(card.m_qrCode, 0);
  EXPECT_EQ(card.m_qrCodePos, (CardPos{20, 140}));
}

TEST(QrCodeForm, TakesASizeFrom40To350AndWholeNumbersForThePlace) {
  const char* const outOfRange = "Please enter an integer between 40 and 350.";
  const struct {
    F box;
    const char* typed;
    const char* refusal;  // null: taken
  } cases[] = {
      {F::kSize, "40", nullptr},
      {F::kSize, "350", nullptr},
      {F::kSize, "39", outOfRange},
      {F::kSize, "351", outOfRange},
      {F::kSize, "0", outOfRange},
      {F::kSize, "-118", outOfRange},
      {F::kSize, "", kEnterIntegerMessage},
      {F::kX, "x", kEnterIntegerMessage},
      {F::kY, "", kEnterIntegerMessage},
      {F::kX, "-5", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CardTemplate card;
    Opened opened(card);
    opened.controls.checks[F::kOn] = true;
    opened.controls.texts[c.box] = c.typed;
    const auto refusal = SaveControls(opened.dlg, opened.controls);
    ASSERT_EQ(refusal.has_value(), c.refusal != nullptr);
    if (refusal) {
      EXPECT_EQ(refusal->field, c.box);
      EXPECT_EQ(refusal->message, c.refusal);
      // A refused OK leaves the values as they were.
      opened.dlg.CopyTo(card);
      EXPECT_EQ(card.m_qrCode, 0);
      EXPECT_EQ(card.m_qrCodeSize, 118);
    }
  }
}

}  // namespace
}  // namespace carteo
