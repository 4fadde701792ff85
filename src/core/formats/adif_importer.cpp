#include "formats/adif_importer.h"

#include <bit>
#include <cstring>

#include "base/parse_number.h"
#include "formats/conversions.h"

namespace carteo {

namespace {

char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Eight characters at a time: the first character in the lowest byte, whatever the machine's byte
// order, so that the first flagged byte is the lowest.
constexpr std::uint64_t kEachByte = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Turns the bytes of a word around on a big-endian machine; nothing to do on any other.
std::uint64_t LittleEndian(std::uint64_t w) {
  if constexpr (std::endian::native == std::endian::big) {
    std::uint64_t r = 0;
    for (int i = 0; i < 8; ++i) r |= ((w >> (8 * i)) & 0xFF) << (8 * (7 - i));
    return r;
  }
  return w;
}

std::uint64_t LoadWord(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return LittleEndian(w);
}

void StoreWord(char* p, std::uint64_t w) {
  w = LittleEndian(w);
  std::memcpy(p, &w, sizeof w);
}

// The high bit of each byte equal to `c`. Exact up to the first such byte; bytes after it may be
// flagged wrongly, so only the first flag counts.
std::uint64_t BytesEqual(std::uint64_t w, char c) {
  const std::uint64_t x = w ^ (kEachByte * static_cast<unsigned char>(c));
  return (x - kEachByte) & ~x & kHighBits;
}

// The high bit of each byte that NextChar skips: 0x80 and up, or below the blank. Exact for every
// byte: with each high bit set first, no subtraction borrows from the next byte.
std::uint64_t SkippedBytes(std::uint64_t w) {
  return (w | ~((w | kHighBits) - kEachByte * 0x20)) & kHighBits;
}

// Letters a to z in upper case, for the bytes below 0x80 (the others come out changed, unused).
std::uint64_t ToUpperWord(std::uint64_t w) {
  const std::uint64_t low = w & ~kHighBits;
  const std::uint64_t fromA = low + kEachByte * (0x80 - 'a');
  const std::uint64_t pastZ = low + kEachByte * (0x80 - 'z' - 1);
  return w ^ (((fromA & ~pastZ) & kHighBits) >> 2);
}

int FirstFlagged(std::uint64_t flags) {
  return std::countr_zero(flags) / 8;
}

// Every bit up to the first flag, its own included; all bits when there is none.
std::uint64_t UpToFirst(std::uint64_t flags) {
  return flags ^ (flags - 1);
}

// The first '<' in [p, end), or nullptr. Tags follow each other closely, so a word at a time beats
// a call to memchr.
const char* FindLessThan(const char* p, const char* const end) {
  for (; end - p >= 8; p += 8) {
    if (const std::uint64_t lt = BytesEqual(LoadWord(p), '<')) return p + FirstFlagged(lt);
  }
  for (; p < end; ++p) {
    if (*p == '<') return p;
  }
  return nullptr;
}

// The bits of the lowest `n` bytes: none for 0 or less, all for 8 or more.
std::uint64_t LowBytes(int n) {
  if (n <= 0) return 0;
  return n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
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

// A name of up to eight characters as one number, its first character in the lowest byte.
constexpr std::uint64_t NameKey(std::string_view name) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    key |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  }
  return key;
}

// The names read are all of eight characters or fewer, so a name is compared as one number.
AdifField Classify(const AdifReader& reader) {
  const int length = reader.tagNameLength;
  if (length < 1 || length > 8) return AdifField::kOther;
  switch (LoadWord(reader.tagName) & LowBytes(length)) {
    case NameKey("EOR"):
    case NameKey("EOF"):
      return AdifField::kRecordEnd;
    case NameKey("CALL"):
      return AdifField::kCall;
    case NameKey("MODE"):
      return AdifField::kMode;
    case NameKey("FREQ"):
      return AdifField::kFreq;
    case NameKey("BAND"):
      return AdifField::kBand;
    case NameKey("TX_PWR"):
      return AdifField::kTxPwr;
    case NameKey("TIME_ON"):
      return AdifField::kTimeOn;
    case NameKey("QSO_DATE"):
      return AdifField::kQsoDate;
    case NameKey("RST_SENT"):
      return AdifField::kRstSent;
    case NameKey("QSL_SENT"):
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

// Room that TakeShortTag needs behind the '<': the four words it reads.
constexpr int kShortTagRoom = 33;

struct ShortTag {
  bool taken = false;
  int nextTag = 0;  // offset of the next tag's '<' from this one's; 0 when not among the words read
};

// Takes the tag whose '<' is at `start`, with kShortTagRoom characters at hand, when it has at most
// 15 characters between its brackets and none of them is skipped: the tags that programs write.
// Taken a word at a time, without a branch per character; when not taken the reader is as it was.
// The words read also show where the next '<' is when the value after the tag is short. Finding it
// here, from the same words, instead of searching again from the end of the tag or value, saves a
// round of reading and comparing that every tag would otherwise wait for.
ShortTag TakeShortTag(AdifReader& r, const char* start) {
  const std::uint64_t w0 = LoadWord(start + 1);
  const std::uint64_t w1 = LoadWord(start + 9);
  const std::uint64_t close0 = BytesEqual(w0, '>');
  const std::uint64_t colon0 = BytesEqual(w0, ':');
  int inner;  // characters between the brackets
  int nameLength;
  // Whole words go into the buffers; what follows the tag in them is never looked at. The name's
  // words carry its NUL already: a byte stored over a word just written would keep Classify's read
  // of the word waiting.
  if (close0) {
    if (SkippedBytes(w0) & UpToFirst(close0)) return {};
    inner = FirstFlagged(close0);
    nameLength = FirstFlagged(close0 | colon0);
    StoreWord(r.tagName, ToUpperWord(w0) & LowBytes(nameLength));
  } else {
    const std::uint64_t close1 = BytesEqual(w1, '>');
    if (close1 == 0 || (SkippedBytes(w0) | (SkippedBytes(w1) & UpToFirst(close1))) != 0) return {};
    inner = 8 + FirstFlagged(close1);
    nameLength = colon0 ? FirstFlagged(colon0) : 8 + FirstFlagged(close1 | BytesEqual(w1, ':'));
    StoreWord(r.rawTag + 9, w1);
    StoreWord(r.tagName, ToUpperWord(w0) & LowBytes(nameLength));
    StoreWord(r.tagName + 8, ToUpperWord(w1) & LowBytes(nameLength - 8));
  }
  r.rawTag[0] = '<';
  StoreWord(r.rawTag + 1, w0);
  r.rawTagLength = inner + 2;
  r.rawTag[inner + 2] = '\0';
  r.tagNameLength = nameLength;
  ShortTag tag;
  tag.taken = true;
  // The first '<' after this one; it counts only when it comes after the '>'.
  if (const std::uint64_t lt = BytesEqual(w0, '<')) {
    tag.nextTag = 1 + FirstFlagged(lt);
  } else if (const std::uint64_t lt1 = BytesEqual(w1, '<')) {
    tag.nextTag = 9 + FirstFlagged(lt1);
  } else if (const std::uint64_t lt2 = BytesEqual(LoadWord(start + 17), '<')) {
    tag.nextTag = 17 + FirstFlagged(lt2);
  } else if (const std::uint64_t lt3 = BytesEqual(LoadWord(start + 25), '<')) {
    tag.nextTag = 25 + FirstFlagged(lt3);
  }
  if (tag.nextTag <= inner + 1) tag.nextTag = 0;
  r.position = static_cast<int>(start - r.line.data()) + inner + 1;
  r.fieldLength = 0;
  if (start[nameLength + 1] == ':') {
    const char* const digits = start + nameLength + 2;
    const char* d = digits;
    std::uint32_t n = 0;
    for (; *d >= '0' && *d <= '9'; ++d) n = n * 10 + static_cast<std::uint32_t>(*d - '0');
    // Up to eight digits can't overflow. Blanks or a sign before the digits, as the C library reads
    // them, and longer numbers are left to ParseLeadingInt.
    if (d > digits && d - digits <= 8) {
      r.fieldLength = static_cast<std::int32_t>(n);
    } else if (const auto parsed = ParseLeadingInt(std::string_view(
                   digits, static_cast<std::size_t>(start + inner + 1 - digits)))) {
      r.fieldLength = parsed->value;
    }
  }
  return tag;
}

}  // namespace

void AdifReader::Reset() {
  line = {};
  nextTag_ = -1;
  position = 9999;
  lineLength = -1;
  rawTagLength = 0;
  tagNameLength = 0;
  fieldLength = 0;
}

bool AdifReader::NextLine() {
  nextTag_ = -1;
  if (!source_.ReadWholeLines(line)) {
    position = lineLength;
    return false;
  }
  lineLength = static_cast<int>(line.size());
  position = -1;
  return true;
}

bool AdifReader::TakeTagAcrossTexts() {
  // Character by character, the same as taking them with NextChar. Room is kept for the '>' and the
  // NUL; the excess of a longer tag is dropped. The name (up to the first ':', in upper case) is
  // taken while the tag is copied.
  char* out = rawTag;
  char* const outLast = rawTag + kTagSize - 2;
  char* name = tagName;
  bool inName = true;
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
      if (inName) {
        if (c == ':') {
          inName = false;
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
  // The name ends at the first ':' or at the '>'. A data type after a second ':' stops the number
  // like any other non-digit.
  fieldLength = 0;
  const int afterName = tagNameLength + 1;
  if (rawTag[afterName] == ':') {
    const auto n = ParseLeadingInt(std::string_view(
        rawTag + afterName + 1, static_cast<std::size_t>(rawTagLength - afterName - 1)));
    if (n) fieldLength = n->value;
  }
  return true;
}

bool AdifReader::ReadTag() {
  const char* lt = nullptr;
  if (position < nextTag_) {
    // Seen while the last tag was taken; nothing read since has passed it.
    lt = line.data() + nextTag_;
  } else {
    // Nothing skipped could be a '<', so the text is searched as it is.
    for (;;) {
      const int from = position + 1 > 0 ? position + 1 : 0;
      if (from < lineLength && (lt = FindLessThan(line.data() + from, line.data() + lineLength))) {
        break;
      }
      if (!NextLine()) {
        rawTagLength = 0;
        tagNameLength = 0;
        return false;
      }
    }
  }
  if (line.data() + lineLength - lt >= kShortTagRoom) {
    if (const ShortTag tag = TakeShortTag(*this, lt); tag.taken) {
      nextTag_ = tag.nextTag ? static_cast<int>(lt - line.data()) + tag.nextTag : -1;
      return true;
    }
  }
  nextTag_ = -1;
  position = static_cast<int>(lt - line.data());
  if (!TakeTagAcrossTexts()) {
    rawTagLength = 0;
    tagNameLength = 0;
    return false;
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
  if (n <= 0) {
    value.text[0] = '\0';
    value.length = 0;
    return true;
  }
  // A value that lies whole in this text with nothing to skip is taken a word at a time.
  const int words = (n + 7) / 8;
  if (lineLength - (position + 1) >= words * 8) {
    const char* const src = line.data() + position + 1;
    std::uint64_t skipped = 0;
    for (int j = 0; j + 1 < words; ++j) {
      const std::uint64_t word = LoadWord(src + j * 8);
      skipped |= SkippedBytes(word);
      StoreWord(value.text + j * 8, word);
    }
    const int lastAt = (words - 1) * 8;
    const std::uint64_t last = LoadWord(src + lastAt);
    skipped |= SkippedBytes(last) & LowBytes(n - lastAt);
    StoreWord(value.text + lastAt, last);
    if (skipped == 0) {
      value.text[n] = '\0';
      value.length = n;
      position += n;
      return true;
    }
  }
  int i = 0;
  for (; i < n; ++i) {
    const char c = NextChar();
    if (c == 0) break;
    value.text[i] = c;
  }
  value.text[i] = '\0';
  value.length = i;
  return i == n;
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
  CountLine countLine(progress, CountWording::kInMemory);
  while (reader.ReadTag()) {
    if (list.Count() >= QSOList::kCapacity) break;
    bool read = true;
    switch (Classify(reader)) {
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
        countLine.Show(list.Count());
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
