/*
 * Checks how the QSO edit dialog moves its six texts to and from faked controls. LoadControls
 * fills each box and sets its length limit. SaveControls either copies the boxes back into the
 * members or returns a refusal that names the first box that is too long, with its message. A
 * refused save leaves the members as they were.
 */
#include "dialogs/edit_qso_dlg.h"

#include <gtest/gtest.h>

#include "support/fake_controls.h"

namespace carteo {
namespace {

using D = CEditQSODlg;

// A QSO whose every text fits its box, so a test fails only on what it types itself.
CEditQSODlg Filled() {
  CEditQSODlg d;
  d.m_call = "W1AW";
  d.m_date = "15-Mar-02";
  d.m_time = "12:34";
  d.m_freqMode = "14025.5 / CW";
  d.m_power = "100";
  d.m_report = "599";
  return d;
}

TEST(EditQSODlgTest, OpeningShowsTheTextsAndLimitsTheBoxes) {
  CEditQSODlg dlg = Filled();
  dlg.m_freqMode = "14025.5000 / RTTY";  // 17 characters, as an import may bring
  FakeControls controls;
  LoadControls(dlg, controls);
  EXPECT_EQ(controls.texts[D::kCallBox], "W1AW");
  EXPECT_EQ(controls.texts[D::kFreqModeBox], "14025.5000 / RTTY") << "shown whole";
  EXPECT_EQ(controls.texts[D::kTimeBox], "12:34");
  // The limit is set on the box and not applied to the loaded text, which is why the 17-character
  // freq/mode above still shows whole.
  const std::map<int, int> limits = {{D::kCallBox, 12},     {D::kDateBox, 10}, {D::kTimeBox, 5},
                                     {D::kFreqModeBox, 15}, {D::kPowerBox, 6}, {D::kReportBox, 6}};
  EXPECT_EQ(controls.limits, limits);
}

// The refused box is the first too-long one in the dialog's order, which the cases show as call,
// date, freq/mode, report, time. In the third case power's "1000 W" is exactly 6 characters and
// passes, so report is refused before time.
TEST(EditQSODlgTest, OkRefusesTheFirstTooLongTextInTheDialogsOrder) {
  const struct {
    const char* name;
    std::map<int, std::string> typed;
    int refused;
    const char* message;
  } cases[] = {
      {"call of 13",
       {{D::kCallBox, "ABCDEFGHIJKLM"}},
       D::kCallBox,
       "Please enter no more than 12 characters."},
      {"frequency/mode of 17",
       {{D::kFreqModeBox, "14025.5000 / RTTY"}},
       D::kFreqModeBox,
       "Please enter no more than 15 characters."},
      {"report before time",
       {{D::kTimeBox, "12:34:56"}, {D::kPowerBox, "1000 W"}, {D::kReportBox, "5999999"}},
       D::kReportBox,
       "Please enter no more than 6 characters."},
      {"time last",
       {{D::kTimeBox, "12:34:56"}},
       D::kTimeBox,
       "Please enter no more than 5 characters."},
      {"date before frequency/mode",
       {{D::kFreqModeBox, "14025.5000 / RTTY"}, {D::kDateBox, "2002-03-15Z"}},
       D::kDateBox,
       "Please enter no more than 10 characters."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CEditQSODlg dlg = Filled();
    FakeControls controls;
    LoadControls(dlg, controls);
    // The typed texts replace what LoadControls put in, as a user's edits would.
    for (const auto& [id, text] : c.typed) controls.texts[id] = text;
    const auto refusal = SaveControls(dlg, controls);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->control, c.refused);
    EXPECT_EQ(refusal->message, c.message);
    EXPECT_EQ(dlg.m_call, "W1AW") << "nothing is copied out of a refused dialog";
  }
}

TEST(EditQSODlgTest, OkTakesTextsAtTheirLimits) {
  CEditQSODlg dlg = Filled();
  FakeControls controls;
  LoadControls(dlg, controls);
  controls.texts[D::kCallBox] = "ABCDEFGHIJKL";
  controls.texts[D::kFreqModeBox] = "144.300 / PSK31";
  controls.texts[D::kTimeBox] = "";
  // Each text sits exactly at its limit: 12 characters of call and 15 of "144.300 / PSK31". An
  // empty time is taken as well, and the untouched report comes back as loaded.
  EXPECT_FALSE(SaveControls(dlg, controls).has_value());
  const QSOTexts t = dlg.Texts();
  EXPECT_EQ(t.call, "ABCDEFGHIJKL");
  EXPECT_EQ(t.freqMode, "144.300 / PSK31");
  EXPECT_EQ(t.time, "");
  EXPECT_EQ(t.report, "599");
}

}  // namespace
}  // namespace carteo
