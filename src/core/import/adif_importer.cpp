#include "import/adif_importer.h"

#include <cstring>

#include "import/conversions.h"
#include "util/parse_number.h"

namespace carteo {

namespace {

// Characters below the blank, taken as signed 8-bit numbers, are skipped: the control characters
// and every byte from 0x80 up.
bool IsSkipped(char c) {
  return static_cast<signed char>(c) < 32;
}

char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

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

AdifField Classify(std::string_view name) {
  switch (name.size()) {
    case 3:
      if (name == "EOR" || name == "EOF") return AdifField::kRecordEnd;
      break;
    case 4:
      if (name == "CALL") return AdifField::kCall;
      if (name == "MODE") return AdifField::kMode;
      if (name == "FREQ") return AdifField::kFreq;
      if (name == "BAND") return AdifField::kBand;
      break;
    case 6:
      if (name == "TX_PWR") return AdifField::kTxPwr;
      break;
    case 7:
      if (name == "TIME_ON") return AdifField::kTimeOn;
      break;
    case 8:
      if (name == "QSO_DATE") return AdifField::kQsoDate;
      if (name == "RST_SENT") return AdifField::kRstSent;
      if (name == "QSL_SENT") return AdifField::kQslSent;
      break;
    default:
      break;
  }
  return AdifField::kOther;
}

// The fields of the record being read. They start over after every record end, stored or not, so
// nothing carries from one record into the next.
struct AdifRecord {
  std::string call, time, date, dateKey, mode, freq, report, power, qslSent;

  void Clear() {
    for (std::string* s : {&call, &time, &date, &dateKey, &mode, &freq, &report}) s->clear();
    power.assign(" ");  // no power given
    qslSent.assign("N");
  }
};

}  // namespace

void AdifReader::Reset() {
  line = {};
  position = 9999;
  lineLength = -1;
  rawTagLength = 0;
  tagNameLength = 0;
  fieldLength = 0;
}

bool AdifReader::NextLine() {
  if (!source_.ReadLine(ImportTextSource::kLineChars, line)) {
    position = lineLength;
    return false;
  }
  lineLength = static_cast<int>(line.size());
  position = -1;
  return true;
}

char AdifReader::NextChar() {
  for (;;) {
    ++position;
    if (position >= lineLength) {
      if (!NextLine()) return 0;
      continue;
    }
    const char c = line[static_cast<std::size_t>(position)];
    if (!IsSkipped(c)) return c;
  }
}

bool AdifReader::ReadTag() {
  rawTagLength = 0;
  tagNameLength = 0;
  rawTag[0] = '\0';
  // Up to the '<': nothing skipped could be a '<', so the line can be searched as it is.
  for (;;) {
    const int from = position + 1;
    if (from >= 0 && from < lineLength) {
      const char* start = line.data() + from;
      if (const void* lt = std::memchr(start, '<', static_cast<std::size_t>(lineLength - from))) {
        position = static_cast<int>(static_cast<const char*>(lt) - line.data());
        break;
      }
    }
    if (!NextLine()) return false;
  }
  rawTag[rawTagLength++] = '<';
  for (;;) {
    const char c = NextChar();
    if (c == 0) return false;
    if (c == '>') {
      rawTag[rawTagLength++] = '>';
      break;
    }
    // Room is kept for the '>' and the NUL; the excess of a longer tag is dropped.
    if (rawTagLength < kTagSize - 2) rawTag[rawTagLength++] = c;
  }
  rawTag[rawTagLength] = '\0';

  const std::string_view inner(rawTag + 1, static_cast<std::size_t>(rawTagLength - 2));
  const std::size_t colon = inner.find(':');
  const std::string_view name = inner.substr(0, colon);
  for (char c : name) tagName[tagNameLength++] = ToUpper(c);
  tagName[tagNameLength] = '\0';

  fieldLength = 0;
  if (colon != std::string_view::npos) {
    // A data type after a second ':' stops the number like any other non-digit.
    if (const auto n = ParseLeadingInt(inner.substr(colon + 1))) fieldLength = n->value;
  }
  return true;
}

bool AdifReader::ReadValue(std::string& value) {
  value.clear();
  const int n = fieldLength < kMaxValueChars ? fieldLength : kMaxValueChars;
  for (int i = 0; i < n; ++i) {
    const char c = NextChar();
    if (c == 0) return false;
    value.push_back(c);
  }
  return true;
}

bool ImportAdif(ImportTextSource& source, ImportFilter filter, QSOList& list,
                ProgressSink& progress, MessageSink& messages) {
  AdifReader reader(source);
  reader.Reset();

  // A file that begins with '<' has no header; its first tag starts there.
  if (reader.NextChar() == '<') {
    reader.StepBack();
  } else {
    do {
      if (!reader.ReadTag()) {
        messages.Show("Invalid ADIF file (1)");
        return false;
      }
    } while (reader.TagName() != "EOH");
  }

  AdifRecord rec;
  rec.Clear();
  std::string work;
  std::string freqMode;
  while (reader.ReadTag()) {
    if (list.Count() >= QSOList::kCapacity) break;
    bool read = true;
    switch (Classify(reader.TagName())) {
      case AdifField::kCall:
        read = reader.ReadValue(rec.call);
        break;
      case AdifField::kTimeOn:
        if (!(read = reader.ReadValue(work))) break;
        rec.time = work;
        if (reader.fieldLength == 4) {
          rec.time.insert(2, 1, ':');  // HHMM gives HH:MM
        } else if (reader.fieldLength == 6) {
          RoundTime(rec.time);
        }
        break;
      case AdifField::kQsoDate:
        if (!(read = reader.ReadValue(work))) break;
        rec.date = work;
        rec.dateKey = work;
        if (reader.fieldLength == 8) ConvertAdifDate(rec.date);
        break;
      case AdifField::kMode:
        read = reader.ReadValue(rec.mode);
        break;
      case AdifField::kFreq:
        read = reader.ReadValue(rec.freq);
        break;
      case AdifField::kBand:
        // A frequency read before wins over the band; one read after replaces it.
        if (rec.freq.empty()) read = reader.ReadValue(rec.freq);
        break;
      case AdifField::kRstSent:
        read = reader.ReadValue(rec.report);
        break;
      case AdifField::kTxPwr:
        read = reader.ReadValue(rec.power);
        break;
      case AdifField::kQslSent:
        read = reader.ReadValue(rec.qslSent);
        if (rec.qslSent.empty()) rec.qslSent.assign("N");
        break;
      case AdifField::kRecordEnd:
        if (filter.Accept(rec.qslSent[0], rec.dateKey)) {
          freqMode.assign(rec.freq).append(1, ' ').append(rec.mode);
          list.Append({rec.call, rec.date, rec.time, freqMode, rec.power, rec.report});
        }
        rec.Clear();
        ShowCount(progress, CountWording::kInMemory, list.Count());
        break;
      case AdifField::kOther:
        // Its value is skipped by the next ReadTag.
        break;
    }
    if (!read) {
      messages.Show("Bad or corrupted ADI file (2)");
      return false;
    }
  }
  return true;
}

}  // namespace carteo
