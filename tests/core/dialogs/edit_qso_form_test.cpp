/*
 * Checks the form that edits one QSO. LoadControls puts its texts into faked boxes with length
 * limits. SaveControls copies them back, or refuses the first too-long box with a message led by
 * that box's label. CopyFrom and Record move a whole QsoRecord in and out, including its extra
 * named fields, which are shown as rows: one row for each field the QSO holds, or every row when
 * all are asked for. Record trims typed field values, drops blank ones and cuts long ones to
 * kQsoFieldMaxBytes.
 */
#include "dialogs/edit_qso_form.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "base/fixed_text.h"
#include "support/fake_controls.h"

namespace carteo {
namespace {

using D = EditQsoForm;

// A QSO whose every text fits its box; each test changes only what it checks.
EditQsoForm Filled() {
  EditQsoForm d;
  d.m_call = "W1AW";
  d.m_date = "15-Mar-02";
  d.m_time = "12:34";
  d.m_freqMode = "14025.5 / CW";
  d.m_power = "100";
  d.m_report = "599";
  return d;
}

TEST(EditQsoFormTest, OpeningShowsTheTextsAndLimitsTheBoxes) {
  EditQsoForm dlg = Filled();
  dlg.m_freqMode = "14025.5000 / RTTY";  // 17 characters, as an import may bring
  FakeControls<D::Field> controls;
  LoadControls(dlg, controls);
  EXPECT_EQ(controls.texts[D::Field::kCall], "W1AW");
  EXPECT_EQ(controls.texts[D::Field::kFreqMode], "14025.5000 / RTTY") << "shown whole";
  EXPECT_EQ(controls.texts[D::Field::kTime], "12:34");
  const std::map<D::Field, int> limits = {{D::Field::kCall, 12}, {D::Field::kDate, 10},
                                          {D::Field::kTime, 5},  {D::Field::kFreqMode, 15},
                                          {D::Field::kPower, 6}, {D::Field::kReport, 6}};
  EXPECT_EQ(controls.limits, limits);
}

// The order is the same as the dialog's: the refused field is the first too-long one among call,
// date, freq/mode, report and time. Power's "1000 W" passes at exactly 6 characters, which is why
// report is refused before time.
TEST(EditQsoFormTest, OkRefusesTheFirstTooLongTextInTheDialogsOrder) {
  const struct {
    const char* name;
    std::map<D::Field, std::string> typed;
    D::Field refused;
    const char* message;
  } cases[] = {
      {"call of 13",
       {{D::Field::kCall, "ABCDEFGHIJKLM"}},
       D::Field::kCall,
       "Call: please enter no more than 12 characters."},
      {"frequency/mode of 17",
       {{D::Field::kFreqMode, "14025.5000 / RTTY"}},
       D::Field::kFreqMode,
       "Freq/Mode: please enter no more than 15 characters."},
      {"report before time",
       {{D::Field::kTime, "12:34:56"},
        {D::Field::kPower, "1000 W"},
        {D::Field::kReport, "5999999"}},
       D::Field::kReport,
       "Report: please enter no more than 6 characters."},
      {"time last",
       {{D::Field::kTime, "12:34:56"}},
       D::Field::kTime,
       "Time (Z): please enter no more than 5 characters."},
      {"date before frequency/mode",
       {{D::Field::kFreqMode, "14025.5000 / RTTY"}, {D::Field::kDate, "2002-03-15Z"}},
       D::Field::kDate,
       "Date (Z): please enter no more than 10 characters."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditQsoForm dlg = Filled();
    FakeControls<D::Field> controls;
    LoadControls(dlg, controls);
    // Typing replaces what LoadControls showed.
    for (const auto& [field, text] : c.typed) controls.texts[field] = text;
    const auto refusal = SaveControls(dlg, controls);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->field, c.refused);
    EXPECT_EQ(refusal->message, c.message);
    EXPECT_EQ(dlg.m_call, "W1AW") << "nothing is copied out of a refused dialog";
  }
}

TEST(EditQsoFormTest, OkTakesTextsAtTheirLimits) {
  EditQsoForm dlg = Filled();
  FakeControls<D::Field> controls;
  LoadControls(dlg, controls);
  controls.texts[D::Field::kCall] = "ABCDEFGHIJKL";
  controls.texts[D::Field::kFreqMode] = "144.300 / PSK31";
  controls.texts[D::Field::kTime] = "";
  // At the limits: 12 characters of call, 15 of "144.300 / PSK31" and an empty time are all taken,
  // and the untouched report comes back as "599".
  EXPECT_FALSE(SaveControls(dlg, controls).has_value());
  const QsoTexts t = dlg.Texts();
  EXPECT_EQ(t.call, "ABCDEFGHIJKL");
  EXPECT_EQ(t.freqMode, "144.300 / PSK31");
  EXPECT_EQ(t.time, "");
  EXPECT_EQ(t.report, "599");
}

TEST(EditQsoFormTest, OkTakesALongerTextBackUnchangedAndRefusesItChanged) {
  // A QSO received from a logging program or imported may hold 19 characters in any field.
  QsoRecord received{};
  // Call and freq/mode get 18 characters each, over their limits of 12 and 15; power gets 10, over
  // its limit of 6.
  CopyText(received.call, "DL1ABC/P/MM/QRP123");
  CopyText(received.freqMode, "14025.50000 / RTTY");
  CopyText(received.power, "1500 W PEP");
  const struct {
    const char* name;
    D::Field typedField;
    const char* typed;    // null: nothing typed
    const char* message;  // null: OK is taken
  } cases[] = {
      {"opened and closed unchanged", D::Field::kCall, nullptr, nullptr},
      {"another box edited", D::Field::kReport, "599", nullptr},
      {"the long text edited", D::Field::kFreqMode, "14025.50000 / RTTX",
       "Freq/Mode: please enter no more than 15 characters."},
      {"the long text cut to the limit", D::Field::kPower, "1500 W", nullptr},
  };
  // A text past its limit is taken back only as it was loaded. Editing another box keeps it.
  // Changing it by one letter, "RTTY" to "RTTX", is refused. Cutting it to the limit, as "1500 W"
  // of 6 characters, is taken.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditQsoForm dlg;
    // CopyFrom fills the form from the record, so the long texts go into the boxes as they are.
    dlg.CopyFrom(received);
    FakeControls<D::Field> controls;
    LoadControls(dlg, controls);
    if (c.typed != nullptr) controls.texts[c.typedField] = c.typed;
    const auto refusal = SaveControls(dlg, controls);
    if (c.message == nullptr) {
      EXPECT_FALSE(refusal.has_value());
      EXPECT_EQ(dlg.Texts().call, "DL1ABC/P/MM/QRP123");
      EXPECT_EQ(dlg.Texts().freqMode, "14025.50000 / RTTY");
    } else {
      ASSERT_TRUE(refusal.has_value());
      EXPECT_EQ(refusal->field, c.typedField);
      EXPECT_EQ(refusal->message, c.message);
    }
  }
}

// Builds a record with call W1AW and the given extra fields, set through the record's field set.
QsoRecord WithFields(std::initializer_list<std::pair<QsoField, const char*>> fields) {
  QsoRecord r{};
  CopyText(r.call, "W1AW");
  for (const auto& [field, value] : fields) r.fields.Set(field, value);
  return r;
}

TEST(EditQsoFormTest, HeldFieldsHaveTheirRowsAndMoreFieldsShowsEveryRow) {
  EditQsoForm dlg;
  dlg.CopyFrom(WithFields({{QsoField::kName, "Hiram"}, {QsoField::kQslVia, "BURO"}}));
  // With false, only the two held fields, Name and QSL via, get rows; with true, every row of
  // kQsoFieldRows is shown.
  for (const QsoFieldRow& row : kQsoFieldRows) {
    const bool held = row.field == QsoField::kName || row.field == QsoField::kQslVia;
    EXPECT_EQ(dlg.ShowsFieldRow(row.field, false), held) << row.adifName;
    EXPECT_TRUE(dlg.ShowsFieldRow(row.field, true)) << row.adifName;
  }
  // Most rows are still empty, so More fields has something to add.
  EXPECT_TRUE(dlg.HasMoreFields());
  EXPECT_EQ(dlg.FieldValue(QsoField::kName), "Hiram");

  dlg.SetFieldValue(QsoField::kName, "");
  EXPECT_TRUE(dlg.ShowsFieldRow(QsoField::kName, false)) << "the row stays while it is emptied";
}

TEST(EditQsoFormTest, MoreFieldsHasNothingToShowWhenEveryFieldIsHeld) {
  QsoRecord r{};
  // Every field of kQsoFieldRows gets a value, so no row is left for More fields to add.
  for (const QsoFieldRow& row : kQsoFieldRows) r.fields.Set(row.field, "x");
  EditQsoForm dlg;
  dlg.CopyFrom(r);
  EXPECT_FALSE(dlg.HasMoreFields());
  // An empty QSO holds no field, so every row is still to show.
  EXPECT_TRUE(EditQsoForm().HasMoreFields()) << "an empty QSO";
}

TEST(EditQsoFormTest, RecordHoldsTheEditedTextsAndFields) {
  EditQsoForm dlg;
  dlg.CopyFrom(WithFields({{QsoField::kName, "Hiram"}, {QsoField::kQslVia, "BURO"}}));
  const struct {
    const char* name;
    QsoField field;
    const char* typed;
    const char* kept;  // null: the field is removed
  } cases[] = {
      {"a held field changed", QsoField::kName, "Zoë", "Zoë"},
      {"a held field emptied", QsoField::kQslVia, "", nullptr},
      {"an empty field filled", QsoField::kGridsquare, "  FN31pr ", "FN31pr"},
      {"only blanks", QsoField::kComment, " \t ", nullptr},
  };
  // All four values are typed before a single Record call.
  for (const auto& c : cases) dlg.SetFieldValue(c.field, c.typed);
  dlg.m_call = "K1ABC";
  // Record also copies the texts: the call changed to K1ABC, and the date, never set since
  // CopyFrom, comes out empty.
  const QsoRecord r = dlg.Record();
  EXPECT_EQ(TextOf(r.call), "K1ABC");
  EXPECT_EQ(TextOf(r.date), "");
  // Only Name's "Zoë" and the trimmed "FN31pr" survive; the emptied QSL via and the blank-only
  // comment are removed. That leaves the 2 fields the last check counts.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.fields.Has(c.field), c.kept != nullptr);
    if (c.kept != nullptr) {
      EXPECT_EQ(r.fields.Get(c.field), c.kept);
    }
  }
  EXPECT_EQ(r.fields.size(), 2u);
}

TEST(EditQsoFormTest, ALongFieldValueIsCutToWhatAFieldKeeps) {
  EditQsoForm dlg;
  // kQsoFieldMaxBytes + 10 bytes go in; Record keeps exactly kQsoFieldMaxBytes of them.
  dlg.SetFieldValue(QsoField::kComment, std::string(kQsoFieldMaxBytes + 10, 'c'));
  EXPECT_EQ(dlg.Record().fields.Get(QsoField::kComment).size(), kQsoFieldMaxBytes);
}

}  // namespace
}  // namespace carteo
