#pragma once
// What the decoders of live sources (logging programs that announce each QSO in a datagram) hand
// on: the QSOs they read, each made by the ADIF importer's field rules so that a QSO taken live and
// the same QSO imported later from the logger's ADIF file are the same list entry; or the reason a
// datagram was refused.

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/adif_record.h"
#include "model/qso_fields.h"
#include "model/qso_record.h"

namespace carteo {

// One QSO's six texts, owned, as the list will store them (before the cut to 19 characters), and
// the fields that the source gave, as UTF-8.
struct LiveQso {
  std::string call, date, time, freqMode, power, report;
  QsoFields fields;  // every other field the source sent

  QsoTexts Texts() const { return {call, date, time, freqMode, power, report}; }
  bool operator==(const LiveQso&) const = default;
};

// The QSO that an ADIF record's fields give; it keeps the fields of the table that `bytes`, the
// record as it was sent, carry (ReadAdifRecordFields).
LiveQso LiveQsoFromRecord(const AdifRecord& rec, std::string_view bytes = {});

// Fields that a source sends in a form of its own, as ADIF would hold them: QSO_DATE YYYYMMDD,
// TIME_ON HHMMSS, FREQ in MHz. An empty power is no power.
struct LiveFields {
  std::string_view call, date, time, freq, mode, report, power;
};

// The QSO that the same fields give as an ADIF record, their texts kept to what an ADIF file can
// carry (AdifChars); its fields hold them as given. A source that sends more sets those fields on
// the QSO itself (SetLiveField).
LiveQso LiveQsoFromFields(const LiveFields& f);

// A live QSO needs a call, a date and a time: a datagram cut short must not put half a QSO on a
// card.
bool IsWholeQso(const LiveQso& qso);

// Sets a field of a live QSO from a source's text, as UTF-8 (Utf8FromLogText).
void SetLiveField(LiveQso& qso, QsoField field, std::string_view text);

enum class LiveRefusal {
  kNone,
  kCut,            // the datagram ends inside a field
  kNotWsjtx,       // no WSJT-X magic number
  kSchema,         // a schema this reader does not know
  kBadTime,        // a date or time out of range
  kTimeZone,       // a time given in a named time zone
  kAdifValueCut,   // the ADIF text ends inside a value
  kAdifTagCut,     // the ADIF text ends inside a tag
  kNoDateTime,     // a QSO with a call but without a date or a time
  kNoQso,          // no record with a call
  kBadXml,         // not well-formed XML
  kNotContact,     // an XML document that is no contact message
  kContactFields,  // a contact without call, or with a timestamp or frequency that can't be read
  kContactNoId,    // a replace or delete without an ID
  kTooLong,        // a text longer than any logger writes
};

// The reason as the refusal line on standard error gives it.
std::string_view LiveRefusalText(LiveRefusal refusal);

// A frequency in Hz as ADIF's FREQ in MHz: up to six decimals, no trailing zeros (7076417 Hz is
// 7.076417, 14025000 Hz is 14.025, 14000000 Hz is 14).
std::string FrequencyMhzFromHz(std::uint64_t hz);

// Keeps the characters that an ADIF file can carry (blank to code 127), as the ADIF reader does
// with a file, so that a field that arrives in another form gives the same text.
std::string AdifChars(std::string_view text);

}  // namespace carteo
