#include "dialogs/edit_qso_form.h"

#include "base/fixed_text.h"

namespace carteo {

void EditQsoForm::CopyFrom(const QsoRecord& r) {
  m_call = TextOf(r.call);
  m_date = TextOf(r.date);
  m_time = TextOf(r.time);
  m_freqMode = TextOf(r.freqMode);
  m_power = TextOf(r.power);
  m_report = TextOf(r.report);
}

void EditQsoForm::DoDataExchange(DataExchange<Field>& dx) {
  dx.Text(Field::kCall, m_call, kCallMaxChars);
  dx.Text(Field::kDate, m_date, kDateMaxChars);
  dx.Text(Field::kFreqMode, m_freqMode, kFreqModeMaxChars);
  dx.Text(Field::kPower, m_power, kPowerMaxChars);
  dx.Text(Field::kReport, m_report, kReportMaxChars);
  dx.Text(Field::kTime, m_time, kTimeMaxChars);
}

QsoTexts EditQsoForm::Texts() const {
  return {m_call, m_date, m_time, m_freqMode, m_power, m_report};
}

}  // namespace carteo
