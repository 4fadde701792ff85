#include "formats/adif_importer.h"

#include <string>

#include "formats/adif_reader.h"
#include "formats/conversions.h"

namespace carteo {

namespace {

enum class AdifField {
  kOther,
  kCall,
  kTimeOn,
  kQsoDate,
  kMode,
  kFreq,
  kBand,
  kRstSent,
  kTxPwr,
  kQslSent,
  kRecordEnd
};

// The names read are all of eight characters or fewer, so a name is compared as one number.
AdifField Classify(const AdifReader& reader) {
  switch (reader.TagNameKey()) {
    case AdifNameKey("EOR"):
    case AdifNameKey("EOF"):
      return AdifField::kRecordEnd;
    case AdifNameKey("CALL"):
      return AdifField::kCall;
    case AdifNameKey("MODE"):
      return AdifField::kMode;
    case AdifNameKey("FREQ"):
      return AdifField::kFreq;
    case AdifNameKey("BAND"):
      return AdifField::kBand;
    case AdifNameKey("TX_PWR"):
      return AdifField::kTxPwr;
    case AdifNameKey("TIME_ON"):
      return AdifField::kTimeOn;
    case AdifNameKey("QSO_DATE"):
      return AdifField::kQsoDate;
    case AdifNameKey("RST_SENT"):
      return AdifField::kRstSent;
    case AdifNameKey("QSL_SENT"):
      return AdifField::kQslSent;
    default:
      return AdifField::kOther;
  }
}

// The fields of the record being read. They start over after every record end, stored or not, so
// nothing carries from one record into the next. Time and date are kept as read, with their
// declared lengths, and converted only for a record that is stored: most records of a long log are
// filtered out, and the conversion's result is the same whenever it runs.
struct AdifRecord {
  AdifValue call, time, dateKey, mode, freq, report, power, qslSent;
  std::int32_t timeLength = 0;
  std::int32_t dateLength = 0;

  void Clear() {
    for (AdifValue* v : {&call, &time, &dateKey, &mode, &freq, &report}) v->assign({});
    timeLength = 0;
    dateLength = 0;
    power.assign(" ");  // no power given
    qslSent.assign("N");
  }

  // HHMM gives HH:MM, HHMMSS the rounded time; other lengths stay as read.
  void CardTime(std::string& out) const {
    out = time.view();
    if (timeLength == 4) {
      out.insert(2, 1, ':');
    } else if (timeLength == 6) {
      RoundTime(out);
    }
  }

  // YYYYMMDD gives the card date; other lengths stay as read.
  void CardDate(std::string& out) const {
    out = dateKey.view();
    if (dateLength == 8) ConvertAdifDate(out);
  }
};

}  // namespace

ImportReport AdifImporter::Read(ImportTextSource& source, QsoList& list, ProgressSink& progress) {
  const int before = list.Count();
  const auto ended = [&](ImportError error) { return ImportReport{list.Count() - before, error}; };
  ImportFilter filter = filter_;
  AdifReader reader(source);
  reader.Reset();

  // A file that begins with '<' has no header; its first tag starts there.
  if (reader.NextChar() == '<') {
    reader.StepBack();
  } else {
    do {
      if (!reader.ReadTag()) return ended(ImportError::kAdifHeaderUnended);
    } while (reader.TagName() != "EOH");
  }

  AdifRecord rec;
  rec.Clear();
  std::string date, time, freqMode;
  CountLine countLine(progress, CountWording::kInMemory);
  while (reader.ReadTag()) {
    if (list.Count() >= QsoList::kCapacity) break;
    bool read = true;
    switch (Classify(reader)) {
      case AdifField::kCall:
        read = reader.ReadValue(rec.call);
        break;
      case AdifField::kTimeOn:
        read = reader.ReadValue(rec.time);
        rec.timeLength = reader.FieldLength();
        break;
      case AdifField::kQsoDate:
        read = reader.ReadValue(rec.dateKey);
        rec.dateLength = reader.FieldLength();
        break;
      case AdifField::kMode:
        read = reader.ReadValue(rec.mode);
        break;
      case AdifField::kFreq:
        read = reader.ReadValue(rec.freq);
        break;
      case AdifField::kBand:
        // A frequency read before wins over the band; one read after replaces it.
        if (rec.freq.length == 0) read = reader.ReadValue(rec.freq);
        break;
      case AdifField::kRstSent:
        read = reader.ReadValue(rec.report);
        break;
      case AdifField::kTxPwr:
        read = reader.ReadValue(rec.power);
        break;
      case AdifField::kQslSent:
        read = reader.ReadValue(rec.qslSent);
        if (rec.qslSent.length == 0) rec.qslSent.assign("N");
        break;
      case AdifField::kRecordEnd:
        if (filter.Accept(rec.qslSent.text[0], rec.dateKey.view())) {
          rec.CardDate(date);
          rec.CardTime(time);
          freqMode.assign(rec.freq.view()).append(1, ' ').append(rec.mode.view());
          list.Append({rec.call.view(), date, time, freqMode, rec.power.view(), rec.report.view()});
        }
        rec.Clear();
        countLine.Show(list.Count());
        break;
      case AdifField::kOther:
        // Its value is skipped by the next ReadTag.
        break;
    }
    if (!read) return ended(ImportError::kAdifValueCut);
  }
  return ended(ImportError::kNone);
}

}  // namespace carteo
