#include "dialogs/edit_qso_form.h"

#include "base/fixed_text.h"
#include "model/qso_list.h"

namespace carteo {

void EditQsoForm::CopyFrom(const QsoRecord& r) {
  m_call = TextOf(r.call);
  m_date = TextOf(r.date);
  m_time = TextOf(r.time);
  m_freqMode = TextOf(r.freqMode);
  m_power = TextOf(r.power);
  m_report = TextOf(r.report);
  fields_ = r.fields;
  openedFields_ = r.fields;
}

const char* EditQsoForm::Caption(Field field) {
  switch (field) {
    case Field::kCall:
      return "Call:";
    case Field::kDate:
      return "Date (Z):";
    case Field::kTime:
      return "Time (Z):";
    case Field::kFreqMode:
      return "Freq/Mode:";
    case Field::kPower:
      return "Pwr Out:";
    case Field::kReport:
      return "Report:";
    case Field::kCount:
      break;
  }
  return "";
}

void EditQsoForm::DoDataExchange(DataExchange<Field>& dx) {
  const auto text = [&](Field field, std::string& value, int maxChars) {
    dx.Text(field, value, maxChars, Caption(field), opened_[static_cast<std::size_t>(field)]);
  };
  text(Field::kCall, m_call, kCallMaxChars);
  text(Field::kDate, m_date, kDateMaxChars);
  text(Field::kFreqMode, m_freqMode, kFreqModeMaxChars);
  text(Field::kPower, m_power, kPowerMaxChars);
  text(Field::kReport, m_report, kReportMaxChars);
  text(Field::kTime, m_time, kTimeMaxChars);
}

QsoTexts EditQsoForm::Texts() const {
  return {m_call, m_date, m_time, m_freqMode, m_power, m_report};
}

bool EditQsoForm::ShowsFieldRow(QsoField field, bool moreFields) const {
  return moreFields || openedFields_.Has(field);
}

bool EditQsoForm::HasMoreFields() const {
  return openedFields_.size() < kQsoFieldCount;
}

void EditQsoForm::SetFieldValue(QsoField field, std::string_view value) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = value.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    fields_.Set(field, {});
    return;
  }
  fields_.Set(field, value.substr(first, value.find_last_not_of(kBlanks) - first + 1));
}

QsoRecord EditQsoForm::Record() const {
  QsoRecord r{};
  StoreTexts(r, Texts());
  r.fields = fields_;
  return r;
}

}  // namespace carteo
