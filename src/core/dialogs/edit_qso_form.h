#pragma once
// The Edit QSO Information dialog: the six texts of one QSO, each limited to what fits on a card.

#include <array>
#include <string>

#include "dialogs/data_exchange.h"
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

  std::string m_call;
  std::string m_date;
  std::string m_freqMode;
  std::string m_power;
  std::string m_report;
  std::string m_time;

 private:
  // The texts the boxes were filled with, by field.
  std::array<std::string, static_cast<std::size_t>(Field::kCount)> opened_;
};

// Shows the Edit QSO Information dialog modally on `dlg`'s texts; true when it was closed with OK,
// `dlg` then holding the edited texts.
class EditQsoDialogPort {
 public:
  virtual ~EditQsoDialogPort() = default;
  virtual bool DoModal(EditQsoForm& dlg) = 0;
};

}  // namespace carteo
