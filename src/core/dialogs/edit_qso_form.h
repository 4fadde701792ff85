#pragma once
// The Edit QSO Information dialog: the six texts of one QSO, each limited to what fits on a card,
// and under them every other field the QSO holds, one row per field of the field table.

#include <array>
#include <string>
#include <string_view>

#include "dialogs/data_exchange.h"
#include "model/qso_fields.h"
#include "model/qso_record.h"

namespace carteo {

class EditQsoForm {
 public:
  enum class Field { kCall, kDate, kTime, kFreqMode, kPower, kReport, kCount };
  static constexpr int kCallMaxChars = 12;
  static constexpr int kDateMaxChars = 10;
  static constexpr int kTimeMaxChars = 5;
  static constexpr int kFreqModeMaxChars = 15;
  static constexpr int kPowerMaxChars = 6;
  static constexpr int kReportMaxChars = 6;

  // The label beside `field`'s box ("Freq/Mode:"); a refused box is named by it.
  static const char* Caption(Field field);

  void CopyFrom(const QsoRecord& record);
  // The boxes are limited when the dialog opens and checked on OK in this order: call, date,
  // frequency/mode, power, report, time. A longer text the dialog opened with (an imported or
  // received frequency/mode may hold 19 characters) is shown whole and taken back as it is while
  // it stays unchanged; a changed text over the limit is refused on OK.
  void DoDataExchange(DataExchange<Field>& dx);
  // The texts in the record's field order, as the list's Append and ReplaceAt take them.
  QsoTexts Texts() const;

  // Whether the row of `field` shows: a field the QSO held when the dialog opened always does, so
  // that its row stays while its value is typed away; the others only with `moreFields`, when the
  // user has asked for every field of the table.
  bool ShowsFieldRow(QsoField field, bool moreFields) const;
  // Whether "More fields" has rows to show: some field of the table was empty when it opened.
  bool HasMoreFields() const;
  // The value of `field` as its box shows it (UTF-8).
  std::string_view FieldValue(QsoField field) const { return fields_.Get(field); }
  // Takes what the box of `field` holds. Blanks around a value are dropped, so a box left with
  // only blanks in it removes the field rather than keeping a value that prints as nothing; the
  // value is cut to what a field keeps.
  void SetFieldValue(QsoField field, std::string_view value);
  const QsoFields& Fields() const { return fields_; }

  // The QSO as edited: the six texts, cut to what a record holds, and the fields.
  QsoRecord Record() const;

  std::string m_call;
  std::string m_date;
  std::string m_freqMode;
  std::string m_power;
  std::string m_report;
  std::string m_time;

 private:
  // The texts the boxes were filled with, by field.
  std::array<std::string, static_cast<std::size_t>(Field::kCount)> opened_;
  QsoFields fields_;
  QsoFields openedFields_;
};

// Shows the Edit QSO Information dialog modally on `dlg`'s texts; true when it was closed with OK,
// `dlg` then holding the edited texts.
class EditQsoDialogPort {
 public:
  virtual ~EditQsoDialogPort() = default;
  virtual bool DoModal(EditQsoForm& dlg) = 0;
};

}  // namespace carteo
