#pragma once
// One ADIF record as its fields are read, and the rules that turn those fields into a QSO: whoever
// reads ADIF records goes through here, so a record gives the same QSO whichever way it arrives.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "formats/adif_reader.h"
#include "model/qso_record.h"

namespace carteo {

// The texts of a QSO that are made from its fields rather than taken as read. The caller keeps
// them, so that a long log reuses them.
struct AdifQsoTexts {
  std::string date, time, freqMode;
};

// The fields of the record being read. Clear() gives the start values, which a record's reader
// sets again after every record end, stored or not, so nothing carries from one record into the
// next. Time and date are kept as read, with their declared lengths, and converted only for a
// record that is stored: most records of a long log are filtered out, and the conversion's result
// is the same whenever it runs.
struct AdifRecord {
  AdifValue call, time, dateKey, mode, submode, freq, report, power, qslSent;
  std::int32_t timeLength = 0;
  std::int32_t dateLength = 0;
  // Where the record lies in the file, for the fields that a stored QSO keeps besides its texts
  // (ReadAdifRecordFields): from the byte after the record end before it, or after the header, to
  // its own end's '>'. The record loop sets them; Clear leaves them.
  std::uint64_t begin = 0;
  std::uint64_t end = 0;

  // Inline: it runs after every record.
  void Clear() {
    for (AdifValue* v : {&call, &time, &dateKey, &mode, &submode, &freq, &report}) v->assign({});
    timeLength = 0;
    dateLength = 0;
    power.assign(" ");  // no power given
    qslSent.assign("N");
  }

  // HHMM gives HH:MM, HHMMSS the rounded time; other lengths stay as read.
  void CardTime(std::string& out) const;
  // YYYYMMDD gives the card date; other lengths stay as read.
  void CardDate(std::string& out) const;
  // The mode a card names: a non-empty SUBMODE in place of MODE, since ADIF 3 logs write FT4, Q65
  // or PSK31 as a submode of MFSK or PSK. SSB keeps its name: its submodes USB and LSB are only
  // its sidebands.
  std::string_view CardMode() const;

  // The QSO's six texts: call, the card date and time, the frequency (or band), a blank and the
  // card mode, power and report sent. Valid while `texts` and this record are unchanged.
  QsoTexts ToQso(AdifQsoTexts& texts) const;
};

enum class AdifFieldResult {
  kField,      // a field read into the record, or one that is skipped
  kRecordEnd,  // EOR, or EOF, which old logs write in its place
  kValueCut,   // the text ended inside the tag's value
};

// Handles the tag that `reader` has just read: ten fields go into `rec` (a frequency read before
// wins over the band, one read after replaces it; an empty QSL_SENT is "N"); the values of all
// other tags are left for the next ReadTag to skip. Inline: it runs for every tag of a log, and
// its fields share one read of a value. The names read are all of eight characters or fewer, so a
// name is compared as one number (AdifReader::TagNameKey).
inline AdifFieldResult ReadAdifField(AdifReader& reader, AdifRecord& rec) {
  AdifValue* value = nullptr;
  std::int32_t* declared = nullptr;  // where a field kept with its declared length keeps it
  switch (reader.TagNameKey()) {
    case AdifNameKey("EOR"):
    case AdifNameKey("EOF"):
      return AdifFieldResult::kRecordEnd;
    case AdifNameKey("CALL"):
      value = &rec.call;
      break;
    case AdifNameKey("TIME_ON"):
      value = &rec.time;
      declared = &rec.timeLength;
      break;
    case AdifNameKey("QSO_DATE"):
      value = &rec.dateKey;
      declared = &rec.dateLength;
      break;
    case AdifNameKey("MODE"):
      value = &rec.mode;
      break;
    case AdifNameKey("SUBMODE"):
      value = &rec.submode;
      break;
    case AdifNameKey("FREQ"):
      value = &rec.freq;
      break;
    case AdifNameKey("BAND"):
      if (rec.freq.length != 0) return AdifFieldResult::kField;
      value = &rec.freq;
      break;
    case AdifNameKey("RST_SENT"):
      value = &rec.report;
      break;
    case AdifNameKey("TX_PWR"):
      value = &rec.power;
      break;
    case AdifNameKey("QSL_SENT"):
      value = &rec.qslSent;
      break;
    default:
      return AdifFieldResult::kField;
  }
  const std::int32_t length = reader.FieldLength();
  if (declared != nullptr) *declared = length;
  const bool read = reader.ReadValue(*value, length);
  if (value == &rec.qslSent && value->length == 0) value->assign("N");
  return read ? AdifFieldResult::kField : AdifFieldResult::kValueCut;
}

enum class AdifRecordsEnd {
  kTextEnd,   // no tag was left
  kValueCut,  // the text ended inside a value
  kStopped,   // one of the callers' functions said so
};

// The record loop: reads tags and fields into `rec` until the text ends or a value is cut.
// `beforeField()` is asked after each tag, before its field is read, whether to go on;
// `atRecordEnd(rec)` is given each record at its end, its range set, before `rec` is cleared for
// the next one, and says whether to go on. The caller sets the first record's `begin`.
template <typename BeforeField, typename AtRecordEnd>
AdifRecordsEnd ReadAdifRecords(AdifReader& reader, AdifRecord& rec, BeforeField&& beforeField,
                               AtRecordEnd&& atRecordEnd) {
  while (reader.ReadTag()) {
    if (!beforeField()) return AdifRecordsEnd::kStopped;
    switch (ReadAdifField(reader, rec)) {
      case AdifFieldResult::kRecordEnd: {
        rec.end = reader.Offset();
        const bool more = atRecordEnd(static_cast<const AdifRecord&>(rec));
        rec.Clear();
        rec.begin = rec.end + 1;
        if (!more) return AdifRecordsEnd::kStopped;
        break;
      }
      case AdifFieldResult::kValueCut:
        return AdifRecordsEnd::kValueCut;
      case AdifFieldResult::kField:
        break;
    }
  }
  return AdifRecordsEnd::kTextEnd;
}

}  // namespace carteo
