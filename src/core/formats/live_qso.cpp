/*
 * Builds live QSOs through the ADIF record path, so that a datagram's QSO and the logger's later
 * ADIF import give the same texts. It also holds the helpers the decoders share: the completeness
 * test, the refusal texts, the Hz-to-MHz text and the ADIF character filter.
 */
#include "formats/live_qso.h"

#include <utility>

#include "formats/adif_raw_fields.h"
#include "formats/utf8_text.h"

namespace carteo {

LiveQso LiveQsoFromRecord(const AdifRecord& rec, std::string_view bytes) {
  // The six texts are copied into owned strings; the fields start empty and are then read from
  // `bytes`.
  AdifQsoTexts texts;
  const QsoTexts q = rec.ToQso(texts);
  LiveQso qso{std::string(q.call),
              std::string(q.date),
              std::string(q.time),
              std::string(q.freqMode),
              std::string(q.power),
              std::string(q.report),
              {}};
  ReadAdifRecordFields(bytes, qso.fields);
  return qso;
}

bool IsWholeQso(const LiveQso& qso) {
  return !qso.call.empty() && !qso.date.empty() && !qso.time.empty();
}

void SetLiveField(LiveQso& qso, QsoField field, std::string_view text) {
  qso.fields.Set(field, Utf8FromLogText(text));
}

LiveQso LiveQsoFromFields(const LiveFields& f) {
  AdifRecord rec;
  rec.Clear();
  // Call, frequency, mode and report pass through AdifChars, as a file's bytes would; date and
  // time are taken as given, with their lengths.
  rec.call.assign(AdifChars(f.call));
  rec.dateKey.assign(f.date);
  rec.dateLength = static_cast<std::int32_t>(f.date.size());
  rec.time.assign(f.time);
  rec.timeLength = static_cast<std::int32_t>(f.time.size());
  rec.freq.assign(AdifChars(f.freq));
  rec.mode.assign(AdifChars(f.mode));
  rec.report.assign(AdifChars(f.report));
  // Power is set only when some of it remains, so an empty or fully filtered power leaves the
  // cleared record's value.
  if (const std::string power = AdifChars(f.power); !power.empty()) rec.power.assign(power);
  LiveQso qso = LiveQsoFromRecord(rec);
  // The fields keep the source's own texts as UTF-8, unfiltered, while the six texts above were
  // filtered.
  const std::pair<QsoField, std::string_view> given[] = {
      {QsoField::kQsoDate, f.date}, {QsoField::kTimeOn, f.time},    {QsoField::kFreq, f.freq},
      {QsoField::kMode, f.mode},    {QsoField::kRstSent, f.report}, {QsoField::kTxPwr, f.power},
  };
  for (const auto& [field, text] : given) SetLiveField(qso, field, text);
  return qso;
}

std::string_view LiveRefusalText(LiveRefusal refusal) {
  switch (refusal) {
    case LiveRefusal::kNone:
      return {};
    case LiveRefusal::kCut:
      return "the message ends inside a field";
    case LiveRefusal::kNotWsjtx:
      return "not a WSJT-X message";
    case LiveRefusal::kSchema:
      return "a WSJT-X schema other than 1 to 3";
    case LiveRefusal::kBadTime:
      return "a date or time out of range";
    case LiveRefusal::kTimeZone:
      return "a time in a named time zone";
    case LiveRefusal::kAdifValueCut:
      return "the ADIF text ends inside a value";
    case LiveRefusal::kAdifTagCut:
      return "the ADIF text ends inside a tag";
    case LiveRefusal::kNoDateTime:
      return "a QSO without a date or a time";
    case LiveRefusal::kNoQso:
      return "no QSO with a call";
    case LiveRefusal::kBadXml:
      return "not well-formed XML";
    case LiveRefusal::kNotContact:
      return "no contactinfo, contactreplace or contactdelete";
    case LiveRefusal::kContactFields:
      return "a contact without call, or with a timestamp or frequency that can't be read";
    case LiveRefusal::kContactNoId:
      return "a contact replace or delete without an ID";
    case LiveRefusal::kTooLong:
      return "a text longer than a logger writes";
  }
  // Reached only by a value outside the enum.
  return {};
}

std::string FrequencyMhzFromHz(std::uint64_t hz) {
  std::string out = std::to_string(hz / 1000000);
  // Adding 1000000 before substr(1) zero-pads the remainder to six digits: 3500100 gives 3 and
  // 1500100, so "500100", trimmed to "5001", giving 3.5001; 14000000 trims to nothing and gives
  // 14.
  std::string fraction = std::to_string(hz % 1000000 + 1000000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) out.append(1, '.').append(fraction);
  return out;
}

std::string AdifChars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Drops each character the ADIF reader skips and keeps the rest in order.
    if (!AdifReader::IsSkipped(c)) out.push_back(c);
  }
  return out;
}

}  // namespace carteo
