#include "formats/adif_importer.h"

#include <string>

#include "formats/adif_reader.h"
#include "formats/adif_record.h"
#include "formats/import_store.h"

namespace carteo {

namespace {

enum class AdifField {
  kOther,
  kCall,
  kTimeOn,
  kQsoDate,
  kMode,
  kSubmode,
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
    case AdifNameKey("SUBMODE"):
      return AdifField::kSubmode;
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

}  // namespace

ImportReport AdifImporter::Read(ImportTextSource& source, QsoList& list, ProgressSink& progress) {
  const int before = list.Count();
  ImportStore store(list);
  const auto ended = [&](ImportError error) {
    return ImportReport{list.Count() - before, store.Skipped(), error};
  };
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
  AdifQsoTexts texts;
  CountLine countLine(progress, CountWording::kInMemory);
  while (reader.ReadTag()) {
    if (store.Full()) break;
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
      case AdifField::kSubmode:
        read = reader.ReadValue(rec.submode);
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
        // After the filter, so that the range numbers the records that pass its tests.
        if (filter.Accept(rec.qslSent.text[0], rec.dateKey.view())) store.Add(rec.ToQso(texts));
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
