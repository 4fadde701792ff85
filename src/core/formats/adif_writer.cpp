#include "formats/adif_writer.h"

#include <optional>

#include "base/atomic_file.h"
#include "base/fixed_text.h"
#include "formats/adif_fields.h"
#include "model/qso_fields.h"

namespace carteo {

namespace {

// Any text that doesn't begin with '<' may open an ADIF file; readers skip it up to the header's
// first tag.
constexpr std::string_view kHeaderLine = "Carteo QSO list, marked as QSL sent";
constexpr std::string_view kAdifVersion = "3.1.4";
constexpr std::string_view kProgramId = "Carteo";

// <NAME:LENGTH>value, the length in bytes.
void AppendField(std::string& out, std::string_view name, std::string_view value) {
  out.push_back('<');
  out.append(name);
  out.push_back(':');
  out.append(std::to_string(value.size()));
  out.push_back('>');
  out.append(value);
}

std::string TimestampOf(const UtcDateTime& t) {
  std::string out = AdifDate({t.year, t.month, t.day});
  out.push_back(' ');
  for (const int part : {t.hour, t.minute, t.second}) {
    out.push_back(static_cast<char>('0' + part / 10 % 10));
    out.push_back(static_cast<char>('0' + part % 10));
  }
  return out;
}

// The texts a record couldn't place in their fields, each after the name of the list's column.
class Comment {
 public:
  void Keep(std::string_view column, std::string_view text) {
    if (!text_.empty()) text_.append("; ");
    text_.append(column).append(" ").append(text);
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The fields written in their own places of a record rather than among the other kept fields:
// the card's, the comment, and the QSL marks that the export sets itself.
bool WrittenInPlace(QsoField f) {
  switch (f) {
    case QsoField::kQsoDate:
    case QsoField::kTimeOn:
    case QsoField::kBand:
    case QsoField::kFreq:
    case QsoField::kMode:
    case QsoField::kSubmode:
    case QsoField::kRstSent:
    case QsoField::kTxPwr:
    case QsoField::kComment:
    case QsoField::kQslSent:
    case QsoField::kQslSentVia:
      return true;
    default:
      return false;
  }
}

// A record writes the fields the QSO kept as its source gave them (a time to the second, a
// frequency with all its digits, a power with its unit); the six texts give only the fields that
// were not kept, read back as adif_fields.h says.
void AppendRecord(std::string& out, const QsoRecord& r, const AdifExportOptions& options) {
  const QsoFields& kept = r.fields;
  Comment comment;
  const auto field = [&out](std::string_view name, std::string_view value) {
    AppendField(out, name, value);
    out.push_back(' ');
  };
  const auto keptField = [&](QsoField f) {
    if (kept.Has(f)) field(RowOf(f).adifName, kept.Get(f));
  };

  const std::string_view call = TextOf(r.call);
  if (!call.empty()) field("CALL", call);

  const bool dateKept = kept.Has(QsoField::kQsoDate);
  const bool timeKept = kept.Has(QsoField::kTimeOn);
  const std::string_view dateText = TextOf(r.date);
  const std::string_view timeText = TextOf(r.time);
  std::optional<CalendarDate> date = dateKept ? std::nullopt : ReadCardDate(dateText);
  const std::optional<AdifTime> time = timeKept ? std::nullopt : ReadCardTime(timeText);
  // 24:00 is the next day's 0000, which needs a day to count from.
  const bool timeWritten = time && (!time->nextDay || date);
  if (date && time && time->nextDay) date = NextDay(*date);
  if (dateKept) {
    keptField(QsoField::kQsoDate);
  } else if (date) {
    field("QSO_DATE", AdifDate(*date));
  } else if (!dateText.empty()) {
    comment.Keep("date", dateText);
  }
  if (timeKept) {
    keptField(QsoField::kTimeOn);
  } else if (timeWritten) {
    field("TIME_ON", time->hhmm);
  } else if (!timeText.empty()) {
    comment.Keep("time", timeText);
  }

  const bool freqKept = kept.Has(QsoField::kFreq) || kept.Has(QsoField::kBand);
  const bool modeKept = kept.Has(QsoField::kMode);
  const std::string_view freqMode = TextOf(r.freqMode);
  const std::optional<FreqModeParts> parts = SplitFreqMode(freqMode);
  std::optional<AdifFrequency> frequency;
  if (parts && !parts->freq.empty()) frequency = ReadFrequency(parts->freq);
  keptField(QsoField::kBand);
  keptField(QsoField::kFreq);
  if (parts && (parts->freq.empty() || frequency)) {
    if (frequency && !freqKept) {
      field(frequency->field == FrequencyField::kBand ? "BAND" : "FREQ", frequency->value);
    }
    if (!parts->mode.empty() && !modeKept) field("MODE", parts->mode);
  } else if (!freqKept && !modeKept) {
    comment.Keep("freq/mode", freqMode);
  }
  keptField(QsoField::kMode);
  keptField(QsoField::kSubmode);

  const std::string_view report = TextOf(r.report);
  if (kept.Has(QsoField::kRstSent)) {
    keptField(QsoField::kRstSent);
  } else if (!report.empty()) {
    field("RST_SENT", report);
  }
  // One blank: no power given.
  const std::string_view power = TextOf(r.power);
  if (kept.Has(QsoField::kTxPwr)) {
    keptField(QsoField::kTxPwr);
  } else if (IsPlainNumber(power)) {
    field("TX_PWR", power);
  } else if (power != " " && !power.empty()) {
    comment.Keep("power", power);
  }

  field("QSL_SENT", "Y");
  field("QSLSDATE", AdifDate({options.now.year, options.now.month, options.now.day}));
  // The fields that no importer of ours reads for the card come after those that it does, so that
  // a '<' in one of their values, which such an importer takes for a tag, costs only another of
  // them. The comment goes just before a field that no importer of ours reads at all.
  for (const auto& [f, value] : kept) {
    if (!WrittenInPlace(f)) field(RowOf(f).adifName, value);
  }
  std::string comments(kept.Get(QsoField::kComment));
  if (!comments.empty() && !comment.text().empty()) comments.append("; ");
  comments.append(comment.text());
  if (!comments.empty()) field("COMMENT", comments);
  field("QSL_SENT_VIA", std::string_view(&options.via, 1));
  out.append("<EOR>\n");
}

}  // namespace

std::string AdifExportBytes(const QsoList& list, const AdifExportOptions& options) {
  std::string out(kHeaderLine);
  out.push_back('\n');
  const auto headerField = [&out](std::string_view name, std::string_view value) {
    AppendField(out, name, value);
    out.push_back('\n');
  };
  headerField("ADIF_VER", kAdifVersion);
  headerField("PROGRAMID", kProgramId);
  headerField("PROGRAMVERSION", options.programVersion);
  headerField("CREATED_TIMESTAMP", TimestampOf(options.now));
  out.append("<EOH>\n");
  for (int i = 0; i < list.Count(); ++i) AppendRecord(out, *list.At(i), options);
  return out;
}

bool ExportAdif(const QsoList& list, const AdifExportOptions& options, const std::string& path,
                std::string* error) {
  return WriteFileAtomically(path, AdifExportBytes(list, options), error);
}

}  // namespace carteo
