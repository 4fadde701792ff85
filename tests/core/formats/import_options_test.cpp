/*
 * Checks the import dialog's model. ImportFilter::Accept decides for each record from its QSL-sent
 * mark and date text. ImportOptions renders its values into ImportOptionsControls with ToControls,
 * and FromControls validates the edited controls and copies them back, or reports the first
 * refused field. ClickSent changes the stored choice at once, outside that round trip. MakeFilter
 * turns the stored values into a filter. RememberImportOptions and RememberedImportOptions carry
 * some of the values through a profile to the next import.
 */
#include "formats/import_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory_profile.h"

namespace carteo {
namespace {

// The two inputs that Accept takes for one record: the QSL-sent mark and the date text.
struct Rec {
  char sent;
  const char* date;
};

// Which records of `recs` the filter keeps, as indices.
std::vector<int> Kept(ImportFilter filter, const std::vector<Rec>& recs) {
  // The filter is taken by value, so each call starts from the caller's filter state and the range
  // count it builds up leaves the caller's filter unchanged.
  std::vector<int> kept;
  for (int i = 0; i < static_cast<int>(recs.size()); ++i) {
    if (filter.Accept(recs[i].sent, recs[i].date)) kept.push_back(i);
  }
  return kept;
}

TEST(ImportFilter, QslSentChoice) {
  // Lower-case marks and 'Y' are mixed in, so each letter choice must keep only its exact
  // upper-case match, and only '*' keeps them all.
  const std::vector<Rec> recs = {{'N', ""}, {'P', ""}, {'Y', ""}, {'n', ""},
                                 {'p', ""}, {'R', ""}, {'Q', ""}, {'r', ""}};
  const struct {
    char choice;
    std::vector<int> kept;
  } cases[] = {
      {'N', {0}},  // case matters: n is not N
      {'P', {1}}, {'R', {5}}, {'Q', {6}}, {'*', {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    ImportFilter f;
    f.sentChoice = c.choice;
    EXPECT_EQ(Kept(f, recs), c.kept) << c.choice;
  }
}

TEST(ImportFilter, DateTestComparesTheLeadingNumber) {
  ImportFilter f;
  f.dateOn = true;
  f.minDate = 20020315;
  const std::vector<Rec> recs = {{'N', "20020315"},  {'N', "20020314"},  {'N', ""},
                                 {'N', " 20021231"}, {'N', "20030101x"}, {'N', "abc"}};
  // Traced against minDate 20020315: "20020315" equals it and is kept, "20020314" is below it, and
  // "" and "abc" give no number. " 20021231" is kept past its leading blank, and "20030101x" is
  // kept on the number before the 'x'.
  EXPECT_EQ(Kept(f, recs), (std::vector<int>{0, 3, 4}));
}

TEST(ImportFilter, RangeCountsOnlyRecordsThatPassedTheOtherTests) {
  ImportFilter f;
  f.sentChoice = 'N';
  // first and last count zero-based, inclusive, over the records that passed the QSL test only, so
  // a 'Y' record doesn't move the count.
  f.rangeOn = true;
  f.first = 4;  // the 5th to the 7th
  f.last = 6;
  std::vector<Rec> recs;
  for (int i = 0; i < 12; ++i) recs.push_back({i % 2 ? 'Y' : 'N', ""});
  // The N records are 0, 2, 4, ...; the 5th, 6th and 7th of them are 8, 10 and 12 (missing).
  EXPECT_EQ(Kept(f, recs), (std::vector<int>{8, 10}));
}

TEST(ImportOptions, DialogOpensWithTheAdifImportersValues) {
  // With both check boxes off, ToControls leaves their edits disabled while still filling them
  // with the stored numbers as text.
  const ImportOptionsControls c = ImportOptions::AdifInitial().ToControls();
  EXPECT_TRUE(c.sentN);
  EXPECT_FALSE(c.sentP);
  EXPECT_FALSE(c.sentAny);
  EXPECT_FALSE(c.dateOn);
  EXPECT_FALSE(c.rangeOn);
  EXPECT_FALSE(c.dateEditsEnabled);
  EXPECT_FALSE(c.rangeEditsEnabled);
  EXPECT_EQ(c.year, "2000");
  EXPECT_EQ(c.month, "1");
  EXPECT_EQ(c.day, "1");
  EXPECT_EQ(c.rangeFrom, "1");
  EXPECT_EQ(c.rangeTo, "1000");
}

TEST(ImportOptions, ConstructorValuesShowAny) {
  const ImportOptions o;
  EXPECT_EQ(o.m_sentChoice, '*');
  const ImportOptionsControls c = o.ToControls();
  EXPECT_TRUE(c.sentAny);
  // The constructor's day 0 is shown as "0", a value that FromControls refuses, as the validation
  // cases below show.
  EXPECT_EQ(c.day, "0");
}

TEST(ImportOptions, EnablingRulesFollowTheCheckBoxes) {
  ImportOptionsControls c = ImportOptions::AdifInitial().ToControls();
  c.dateOn = true;
  // ApplyEnablingRules sets each group's edits from its own check box only, so turning dateOn on
  // leaves the range edits disabled.
  c.ApplyEnablingRules();
  EXPECT_TRUE(c.dateEditsEnabled);
  EXPECT_FALSE(c.rangeEditsEnabled);
  c.dateOn = false;
  c.rangeOn = true;
  c.ApplyEnablingRules();
  EXPECT_FALSE(c.dateEditsEnabled);
  EXPECT_TRUE(c.rangeEditsEnabled);
}

TEST(ImportOptions, ValidationOfEveryFieldAlsoWhenDisabled) {
  struct Case {
    const char* name;
    void (*edit)(ImportOptionsControls&);
    const char* message;       // nullptr: accepted
    ImportOptionsField field;  // the refused field; unused when accepted
  };
  // A one-character text is assigned as a std::string: GCC 12 at -O3 takes the assignment of a
  // one-character literal to a string it can't see for an overlapping copy (-Wrestrict).
  const Case cases[] = {
      {"defaults", [](ImportOptionsControls&) {}, nullptr, {}},
      {"day 0", [](ImportOptionsControls& c) { c.day = std::string("0"); },
       "Please enter an integer between 1 and 31.", ImportOptionsField::kDayEdit},
      {"day 32", [](ImportOptionsControls& c) { c.day = "32"; },
       "Please enter an integer between 1 and 31.", ImportOptionsField::kDayEdit},
      {"day 31", [](ImportOptionsControls& c) { c.day = "31"; }, nullptr, {}},
      {"month 13", [](ImportOptionsControls& c) { c.month = "13"; },
       "Please enter an integer between 1 and 12.", ImportOptionsField::kMonthEdit},
      {"year 1979", [](ImportOptionsControls& c) { c.year = "1979"; },
       "Please enter an integer between 1980 and 2099.", ImportOptionsField::kYearEdit},
      {"year 1980", [](ImportOptionsControls& c) { c.year = "1980"; }, nullptr, {}},
      {"year 2011", [](ImportOptionsControls& c) { c.year = "2011"; }, nullptr, {}},
      {"year 2099", [](ImportOptionsControls& c) { c.year = "2099"; }, nullptr, {}},
      {"year 2100", [](ImportOptionsControls& c) { c.year = "2100"; },
       "Please enter an integer between 1980 and 2099.", ImportOptionsField::kYearEdit},
      {"empty day", [](ImportOptionsControls& c) { c.day = ""; }, "Please enter an integer.",
       ImportOptionsField::kDayEdit},
      {"letters", [](ImportOptionsControls& c) { c.month = "1a"; }, "Please enter an integer.",
       ImportOptionsField::kMonthEdit},
      {"blanks around", [](ImportOptionsControls& c) { c.day = " 7 "; }, nullptr, {}},
      {"range start 0", [](ImportOptionsControls& c) { c.rangeFrom = std::string("0"); },
       "Please enter an integer between 1 and 99999.", ImportOptionsField::kRangeFromEdit},
      {"range start 100000", [](ImportOptionsControls& c) { c.rangeFrom = "100000"; },
       "Please enter an integer between 1 and 99999.", ImportOptionsField::kRangeFromEdit},
      {"range 10 to 1009",
       [](ImportOptionsControls& c) {
         c.rangeFrom = "10";
         c.rangeTo = "1009";
       },
       nullptr,
       {}},
      {"range 10 to 1010",
       [](ImportOptionsControls& c) {
         c.rangeFrom = "10";
         c.rangeTo = "1010";
       },
       "Please enter an integer between 10 and 1009.", ImportOptionsField::kRangeToEdit},
      {"range end below start",
       [](ImportOptionsControls& c) {
         c.rangeFrom = "10";
         c.rangeTo = std::string("9");
       },
       "Please enter an integer between 10 and 1009.", ImportOptionsField::kRangeToEdit},
      {"first refused field wins",
       [](ImportOptionsControls& c) {
         c.year = "1900";
         c.day = "40";
       },
       "Please enter an integer between 1 and 31.", ImportOptionsField::kDayEdit},
  };
  // Every case starts from AdifInitial with both check boxes off, so these refusals show that
  // every edit is validated even while disabled. The range end is bounded by the start: from 10 it
  // must lie in 10..1009, i.e. start to start + 999, matching the initial 1..1000. Blanks around a
  // number are accepted, but "1a" is refused whole. In the last case the day is reported although
  // the year is also out of range.
  for (const Case& c : cases) {
    ImportOptions o = ImportOptions::AdifInitial();
    ImportOptionsControls controls = o.ToControls();
    c.edit(controls);
    const auto error = o.FromControls(controls);
    if (c.message == nullptr) {
      // gtest builds the streamed message only when the expectation fails, which is when error
      // holds a value, so error-> is reached only then.
      EXPECT_FALSE(error) << c.name << ": " << error->message;
    } else {
      ASSERT_TRUE(error) << c.name;
      EXPECT_EQ(error->message, c.message) << c.name;
      EXPECT_EQ(error->field, c.field) << c.name;
    }
  }
}

TEST(ImportOptions, OkCopiesEveryValue) {
  ImportOptions o = ImportOptions::AdifInitial();
  ImportOptionsControls c = o.ToControls();
  c.year = "2002";
  c.month = "3";
  c.day = "15";
  c.dateOn = true;
  c.rangeOn = true;
  c.rangeFrom = "5";
  c.rangeTo = "7";
  // ClickSent acts on the options, not on the controls, so the 'P' is already stored before
  // FromControls runs.
  o.ClickSent(ImportOptionsField::kSentP);
  ASSERT_FALSE(o.FromControls(c));
  EXPECT_EQ(o.m_year, 2002);
  EXPECT_EQ(o.m_month, 3);
  EXPECT_EQ(o.m_day, 15);
  EXPECT_EQ(o.m_dateOn, 1);
  EXPECT_EQ(o.m_rangeOn, 1);
  EXPECT_EQ(o.m_rangeFrom, 5);
  EXPECT_EQ(o.m_rangeTo, 7);
  EXPECT_EQ(o.m_sentChoice, 'P');
  const ImportFilter f = o.MakeFilter();
  EXPECT_EQ(f.sentChoice, 'P');
  EXPECT_TRUE(f.dateOn);
  EXPECT_EQ(f.minDate, 20020315);
  EXPECT_TRUE(f.rangeOn);
  // MakeFilter turns the one-based range 5..7 into the zero-based first 4 and last 6. It joins the
  // date as 2002 * 10000 + 3 * 100 + 15 = 20020315, and it starts the pass count at 0.
  EXPECT_EQ(f.first, 4);
  EXPECT_EQ(f.last, 6);
  EXPECT_EQ(f.passed, 0);
}

// Cancel copies nothing from the controls, but a radio button click has already set the choice.
TEST(ImportOptions, CancelKeepsValuesPassedInButTheClickedChoice) {
  const ImportOptions initial = ImportOptions::AdifInitial();
  ImportOptions o = initial;
  ImportOptionsControls c = o.ToControls();
  c.dateOn = true;
  c.year = "2002";
  o.ClickSent(ImportOptionsField::kSentP);
  // A refused OK before the Cancel changes nothing either.
  c.rangeOn = true;
  c.rangeTo = "5000";
  // The range end 5000 is past 1 + 999 = 1000, so FromControls refuses. Because it refuses, none
  // of the edited values, including dateOn and the year, reach the options.
  EXPECT_TRUE(o.FromControls(c));
  const ImportFilter f = o.MakeFilter();
  // The 'P' survives only because ClickSent stored it before the refused FromControls.
  EXPECT_EQ(f.sentChoice, 'P');
  EXPECT_FALSE(f.dateOn);
  EXPECT_FALSE(f.rangeOn);
  EXPECT_EQ(o.m_year, initial.m_year);
  EXPECT_EQ(o.m_rangeTo, initial.m_rangeTo);
}

TEST(ImportOptions, EachStoredChoiceChecksItsRadioButton) {
  const struct {
    char choice;
    ImportOptionsField checked;
  } cases[] = {
      {'N', ImportOptionsField::kSentN},
      {'P', ImportOptionsField::kSentP},
      {'R', ImportOptionsField::kSentR},
      {'Q', ImportOptionsField::kSentQ},
      {'*', ImportOptionsField::kSentAny},
      // A choice no button names shows as Any.
      {'Y', ImportOptionsField::kSentAny},
      {'r', ImportOptionsField::kSentAny},
  };
  for (const auto& c : cases) {
    ImportOptions o = ImportOptions::AdifInitial();
    // Writing m_sentChoice directly allows values that no button names. ToControls then shows them
    // as Any.
    o.m_sentChoice = c.choice;
    const ImportOptionsControls controls = o.ToControls();
    const std::pair<ImportOptionsField, bool> shown[] = {
        {ImportOptionsField::kSentN, controls.sentN},
        {ImportOptionsField::kSentP, controls.sentP},
        {ImportOptionsField::kSentR, controls.sentR},
        {ImportOptionsField::kSentQ, controls.sentQ},
        {ImportOptionsField::kSentAny, controls.sentAny}};
    // All five buttons are checked each time, so exactly one, the expected one, may be on.
    for (const auto& [field, on] : shown) {
      EXPECT_EQ(on, field == c.checked) << c.choice << " button " << static_cast<int>(field);
    }
  }
}

TEST(ImportOptions, TheRadioButtonsInTheirOrder) {
  std::string captions;
  std::string choices;
  for (const SentButton& b : kSentButtons) {
    captions += std::string(b.caption) + " ";
    choices += b.choice;
    // A default-constructed options starts at '*', so each click is seen setting its own choice
    // rather than leaving one unchanged.
    ImportOptions o;
    o.ClickSent(b.field);
    EXPECT_EQ(o.m_sentChoice, b.choice) << b.caption;
  }
  EXPECT_EQ(captions, "'N' 'P' 'R' 'Q' Any ");
  EXPECT_EQ(choices, "NPRQ*");
}

TEST(ImportOptions, RadioClicksSetTheChoiceAtOnce) {
  ImportOptions o = ImportOptions::AdifInitial();
  o.ClickSent(ImportOptionsField::kSentAny);
  EXPECT_EQ(o.m_sentChoice, '*');
  // ToControls shows the click with no FromControls in between.
  EXPECT_TRUE(o.ToControls().sentAny);
  o.ClickSent(ImportOptionsField::kSentP);
  EXPECT_EQ(o.m_sentChoice, 'P');
  o.ClickSent(ImportOptionsField::kSentN);
  EXPECT_EQ(o.m_sentChoice, 'N');
}

TEST(ImportOptions, TheSentChoiceAndTheDateAreKeptForTheNextImport) {
  MemoryProfile profile;
  // A profile that keeps nothing gives the starting values.
  const ImportOptions initial = ImportOptions::AdifInitial();
  // The profile is still empty here, so every value comes from the starting options passed in.
  const ImportOptions first = RememberedImportOptions(profile, initial);
  EXPECT_EQ(first.m_sentChoice, 'N');
  EXPECT_EQ(first.m_dateOn, 0);
  EXPECT_EQ(first.m_year, 2000);

  ImportOptions chosen = initial;
  chosen.m_sentChoice = 'P';
  chosen.m_dateOn = 1;
  chosen.m_year = 2024;
  chosen.m_month = 5;
  chosen.m_day = 6;
  chosen.m_rangeOn = 1;
  chosen.m_rangeFrom = 10;
  chosen.m_rangeTo = 20;
  RememberImportOptions(profile, chosen);
  const ImportOptions next = RememberedImportOptions(profile, initial);
  EXPECT_EQ(next.m_sentChoice, 'P');
  EXPECT_EQ(next.m_dateOn, 1);
  // The remembered date 2024, 5, 6 gives minDate 20240506.
  EXPECT_EQ(next.MakeFilter().minDate, 20240506);
  // The range belongs to one file.
  EXPECT_EQ(next.m_rangeOn, 0);
  EXPECT_EQ(next.m_rangeFrom, 1);
  EXPECT_EQ(next.m_rangeTo, 1000);
}

TEST(ImportOptions, AKeptValueTheDialogWouldRefuseIsNotTaken) {
  struct Case {
    const char* name;
    const char* sent;
    std::int32_t year, month, day;
    char sentChoice;
    std::int32_t takenYear;
  };
  // A stored "*" is taken as it is, while "Y" or "PP" fall back to the starting 'N'. A year
  // outside 1980..2099, month 13 or day 0 refuses the whole date: the year goes back to 2000 and
  // Date On to 0, even when the year itself was valid.
  const Case cases[] = {
      {"any", "*", 2024, 5, 6, '*', 2024},
      {"a choice no button names", "Y", 2024, 5, 6, 'N', 2024},
      {"two characters", "PP", 2024, 5, 6, 'N', 2024},
      {"a year before the boxes'", "P", 1979, 5, 6, 'P', 2000},
      {"a year after them", "P", 2100, 5, 6, 'P', 2000},
      {"month 13", "P", 2024, 13, 6, 'P', 2000},
      {"day 0", "P", 2024, 5, 0, 'P', 2000},
  };
  for (const Case& c : cases) {
    MemoryProfile profile;
    profile.WriteString(kImportOptionsSection, "QSL Sent", c.sent);
    profile.WriteInt(kImportOptionsSection, "Date On", 1);
    profile.WriteInt(kImportOptionsSection, "Year", c.year);
    profile.WriteInt(kImportOptionsSection, "Month", c.month);
    profile.WriteInt(kImportOptionsSection, "Day", c.day);
    const ImportOptions o = RememberedImportOptions(profile, ImportOptions::AdifInitial());
    EXPECT_EQ(o.m_sentChoice, c.sentChoice) << c.name;
    EXPECT_EQ(o.m_year, c.takenYear) << c.name;
    EXPECT_EQ(o.m_dateOn, c.takenYear == c.year ? 1 : 0) << c.name;
  }
}

}  // namespace
}  // namespace carteo
