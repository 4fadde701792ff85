#include "formats/adif_record.h"

#include "formats/conversions.h"

namespace carteo {

namespace {

// ADIF's enumerations, the modes among them, are written in any letter case.
bool IsSsb(std::string_view mode) {
  if (mode.size() != 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    const char c = mode[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != "SSB"[i]) return false;
  }
  return true;
}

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

AdifFieldResult ReadAdifField(AdifReader& reader, AdifRecord& rec) {
  bool read = true;
  switch (Classify(reader)) {
    case AdifField::kCall:
      read = reader.ReadValue(rec.call);
      break;
    case AdifField::kTimeOn:
      rec.timeLength = reader.FieldLength();
      read = reader.ReadValue(rec.time, rec.timeLength);
      break;
    case AdifField::kQsoDate:
      rec.dateLength = reader.FieldLength();
      read = reader.ReadValue(rec.dateKey, rec.dateLength);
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
      return AdifFieldResult::kRecordEnd;
    case AdifField::kOther:
      break;
  }
  return read ? AdifFieldResult::kField : AdifFieldResult::kValueCut;
}

void AdifRecord::Clear() {
  for (AdifValue* v : {&call, &time, &dateKey, &mode, &submode, &freq, &report}) v->assign({});
  timeLength = 0;
  dateLength = 0;
  power.assign(" ");  // no power given
  qslSent.assign("N");
}

void AdifRecord::CardTime(std::string& out) const {
  out = time.view();
  if (timeLength == 4) {
    out.insert(2, 1, ':');
  } else if (timeLength == 6) {
    RoundTime(out);
  }
}

void AdifRecord::CardDate(std::string& out) const {
  out = dateKey.view();
  if (dateLength == 8) ConvertAdifDate(out);
}

std::string_view AdifRecord::CardMode() const {
  return submode.length > 0 && !IsSsb(mode.view()) ? submode.view() : mode.view();
}

QsoTexts AdifRecord::ToQso(AdifQsoTexts& texts) const {
  CardDate(texts.date);
  CardTime(texts.time);
  texts.freqMode.assign(freq.view()).append(1, ' ').append(CardMode());
  return {call.view(), texts.date, texts.time, texts.freqMode, power.view(), report.view()};
}

}  // namespace carteo
