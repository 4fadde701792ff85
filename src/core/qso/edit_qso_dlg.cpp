#include "qso/edit_qso_dlg.h"

#include "util/fixed_text.h"

namespace carteo {

void CEditQSODlg::CopyFrom(const QSORecord& r) {
  m_call = TextOf(r.call);
  m_date = TextOf(r.date);
  m_time = TextOf(r.time);
  m_freqMode = TextOf(r.freqMode);
  m_power = TextOf(r.power);
  m_report = TextOf(r.report);
}

QSOTexts CEditQSODlg::Texts() const {
  return {m_call, m_date, m_time, m_freqMode, m_power, m_report};
}

}  // namespace carteo
