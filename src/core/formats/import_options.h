#pragma once
// The Import Options dialog's values, their exchange with the dialog's controls, and the filter
// that an ADIF import derives from them. The window binds to ImportOptions and
// ImportOptionsControls; the rules live here so they run without one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/parse_number.h"
#include "base/profile.h"

namespace carteo {

// Decides record by record, in file order, which QSOs of one ADIF import are stored.
struct ImportFilter {
  char sentChoice = '*';  // 'N', 'P', 'R', 'Q' or '*' for any
  bool dateOn = false;
  std::int32_t minDate = 0;  // YYYYMMDD
  bool rangeOn = false;
  std::int32_t first = 0;  // counted from 0
  std::int32_t last = 0;
  std::int32_t passed = 0;  // records so far that passed the QSL-sent and date tests

  // `sent` is the first character of the record's QSL-sent text, `dateKey` its date as written in
  // the file (YYYYMMDD, compared as a number). Advances `passed` for the range.
  bool Accept(char sent, std::string_view dateKey) {
    return Passes(sent, dateKey) && TakeInRange();
  }
  // The QSL-sent and date tests alone, which each record passes or fails on its own. Inline: an
  // import runs them for every record.
  bool Passes(char sent, std::string_view dateKey) const {
    if (sentChoice != '*' && sent != sentChoice) return false;
    return !dateOn || DateNumber(dateKey) >= minDate;
  }
  // The range test, for a record that passed the other tests: advances `passed`.
  bool TakeInRange();
};

// The dialog's fields, for the field that a validation message puts the focus on.
enum class ImportOptionsField {
  kDateCheck,
  kYearEdit,
  kMonthEdit,
  kDayEdit,
  kSentN,
  kSentP,
  kSentR,
  kSentQ,
  kSentAny,
  kRangeCheck,
  kRangeFromEdit,
  kRangeToEdit,
  kIncludePrinted,
  kCount
};

// The QSL-sent radio buttons, left to right: the button, its caption and the choice a click sets
// ('*' for any). A stored choice that no button names shows as Any, and means "a record whose
// QSL-sent text begins with it" to the filter.
struct SentButton {
  ImportOptionsField field;
  const char* caption;
  char choice;
};
inline constexpr SentButton kSentButtons[] = {
    {ImportOptionsField::kSentN, "'N'", 'N'},   {ImportOptionsField::kSentP, "'P'", 'P'},
    {ImportOptionsField::kSentR, "'R'", 'R'},   {ImportOptionsField::kSentQ, "'Q'", 'Q'},
    {ImportOptionsField::kSentAny, "Any", '*'},
};

// The years that the date test's year box takes, both included; batch runs take the same.
inline constexpr std::int32_t kFirstFilterYear = 1980;
inline constexpr std::int32_t kLastFilterYear = 2099;

// What the dialog's controls hold: the edits' texts, the check boxes, the radio buttons and which
// edits are enabled.
struct ImportOptionsControls {
  std::string year, month, day;
  bool dateOn = false;
  bool rangeOn = false;
  std::string rangeFrom, rangeTo;
  bool includePrinted = false;
  bool sentN = false, sentP = false, sentR = false, sentQ = false, sentAny = false;
  bool dateEditsEnabled = false;   // year, month and day
  bool rangeEditsEnabled = false;  // the range's start and end

  // Enables the date edits with their check box and the range edits with theirs; runs when the
  // dialog opens and when either check box is clicked.
  void ApplyEnablingRules();
};

// A refused field: the message box text and the field that gets the focus.
struct ImportOptionsError {
  std::string message;
  ImportOptionsField field;
};

// The dialog's values. A default-constructed object holds the dialog's own starting values; the
// ADIF importer passes AdifInitial().
struct ImportOptions {
  char m_sentChoice = '*';  // as kSentButtons sets it
  std::int32_t m_day = 0;
  std::int32_t m_month = 0;
  std::int32_t m_year = 0;
  std::int32_t m_dateOn = 0;
  std::int32_t m_rangeOn = 0;
  std::int32_t m_rangeFrom = 0;
  std::int32_t m_rangeTo = 0;
  // "Include QSOs already printed": the import takes QSOs of the print history again.
  bool m_includePrinted = false;

  // QSL sent 'N', 1 Jan 2000 with the date test off, range 1 to 1000 with the range test off.
  static ImportOptions AdifInitial();

  // Fills the controls from the values and applies the enabling rules.
  ImportOptionsControls ToControls() const;

  // OK: reads and checks every field in the dialog's order, also the disabled ones. On the first
  // refused field the values stay as they were and the error says what to show. The QSL-sent choice
  // is not read here: a radio button click sets it at once (ClickSent).
  std::optional<ImportOptionsError> FromControls(const ImportOptionsControls& controls);

  // A click on one of the QSL-sent radio buttons. It counts even when the dialog then ends with
  // Cancel, which keeps every other value as it was passed in.
  void ClickSent(ImportOptionsField button);

  ImportFilter MakeFilter() const;
};

// The profile section that keeps the QSL-sent choice and the date test of the window's last ADIF
// import, which its next one starts from.
inline constexpr const char* kImportOptionsSection = "Import Options";

// `initial` with the QSL-sent choice and the date test that `profile` keeps. A kept value that the
// dialog would not take (a choice that no button names, a date out of its boxes' ranges) leaves
// the starting value, and so does the whole date when any of its parts is out of range.
ImportOptions RememberedImportOptions(Profile& profile, const ImportOptions& initial);
// Keeps the QSL-sent choice and the date test of `options` in `profile`; the range is the file's
// own and is not kept.
void RememberImportOptions(Profile& profile, const ImportOptions& options);

}  // namespace carteo
