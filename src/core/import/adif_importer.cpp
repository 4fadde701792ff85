#include "import/adif_importer.h"

#include <cstring>

#include "import/conversions.h"
#include "util/parse_number.h"

namespace carteo {

namespace {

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

bool AdifReader::ReadTag() {
  rawTagLength = 0;
  tagNameLength = 0;
  rawTag[0] = '\0';
  // Up to the '<'. Nothing skipped could be a '<', so the line is searched as it is.
  for (;;) {
    const int i = position + 1 > 0 ? position + 1 : 0;
    if (i < lineLength) {
      const char* start = line.data() + i;
      if (const void* lt = std::memchr(start, '<', static_cast<std::size_t>(lineLength - i))) {
        position = static_cast<int>(static_cast<const char*>(lt) - line.data());
        break;
      }
    }
    if (!NextLine()) return false;
  }
  // The tag's characters, a line at a time; the same as taking them with NextChar. Room is kept for
  // the '>' and the NUL; the excess of a longer tag is dropped.
  // The name (up to the first ':', in upper case) is taken while the tag is copied.
  char* out = rawTag;
  char* const outLast = rawTag + kTagSize - 2;
  char* name = tagName;
  const char* colon = nullptr;
  *out++ = '<';
  for (bool closed = false; !closed;) {
    const char* const begin = line.data();
    const char* p = begin + position + 1;
    const char* const end = begin + lineLength;
    for (; p < end; ++p) {
      const char c = *p;
      if (IsSkipped(c)) continue;
      if (c == '>') {
        *out++ = '>';
        closed = true;
        break;
      }
      if (out == outLast) continue;
      if (colon == nullptr) {
        if (c == ':') {
          colon = out;
        } else {
          *name++ = ToUpper(c);
        }
      }
      *out++ = c;
    }
    position = static_cast<int>(p - begin);
    if (!closed && !NextLine()) return false;
  }
  *out = '\0';
  *name = '\0';
  rawTagLength = static_cast<int>(out - rawTag);
  tagNameLength = static_cast<int>(name - tagName);

  fieldLength = 0;
  if (colon != nullptr) {
    // A data type after a second ':' stops the number like any other non-digit.
    const auto n =
        ParseLeadingInt(std::string_view(colon + 1, static_cast<std::size_t>(out - colon - 1)));
    if (n) fieldLength = n->value;
  }
  return true;
}

void AdifValue::assign(std::string_view s) {
  const std::size_t n = s.size() < sizeof text - 1 ? s.size() : sizeof text - 1;
  if (n > 0) std::memcpy(text, s.data(), n);
  text[n] = '\0';
  length = static_cast<int>(n);
}

bool AdifReader::ReadValue(AdifValue& value) {
  const int n = fieldLength < kMaxValueChars ? fieldLength : kMaxValueChars;
  int i = 0;
  for (; i < n; ++i) {
    const char c = NextChar();
    if (c == 0) break;
    value.text[i] = c;
  }
  value.text[i] = '\0';
  value.length = i;
  return i == n || n <= 0;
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
  std::string date, time, freqMode;
  while (reader.ReadTag()) {
    if (list.Count() >= QSOList::kCapacity) break;
    bool read = true;
    switch (Classify(reader.TagName())) {
      case AdifField::kCall:
        read = reader.ReadValue(rec.call);
        break;
      case AdifField::kTimeOn:
        read = reader.ReadValue(rec.time);
        rec.timeLength = reader.fieldLength;
        break;
      case AdifField::kQsoDate:
        read = reader.ReadValue(rec.dateKey);
        rec.dateLength = reader.fieldLength;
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
