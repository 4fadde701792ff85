#include "formats/adif_writer.h"

#include <optional>

#include "base/atomic_file.h"
#include "base/fixed_text.h"
#include "formats/adif_fields.h"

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

void AppendRecord(std::string& out, const QsoRecord& r, const AdifExportOptions& options) {
  Comment comment;
  const auto field = [&out](std::string_view name, std::string_view value) {
    AppendField(out, name, value);
    out.push_back(' ');
  };

  const std::string_view call = TextOf(r.call);
  if (!call.empty()) field("CALL", call);

  const std::string_view dateText = TextOf(r.date);
  const std::string_view timeText = TextOf(r.time);
  std::optional<CalendarDate> date = ReadCardDate(dateText);
  const std::optional<AdifTime> time = ReadCardTime(timeText);
  // 24:00 is the next day's 0000, which needs a day to count from.
  const bool timeWritten = time && (!time->nextDay || date);
  if (date && time && time->nextDay) date = NextDay(*date);
  if (date) {
    field("QSO_DATE", AdifDate(*date));
  } else if (!dateText.empty()) {
    comment.Keep("date", dateText);
  }
  if (timeWritten) {
    field("TIME_ON", time->hhmm);
  } else if (!timeText.empty()) {
    comment.Keep("time", timeText);
  }

  const std::string_view freqMode = TextOf(r.freqMode);
  const std::optional<FreqModeParts> parts = SplitFreqMode(freqMode);
  std::optional<AdifFrequency> frequency;
  if (parts && !parts->freq.empty()) frequency = ReadFrequency(parts->freq);
  if (parts && (parts->freq.empty() || frequency)) {
    if (frequency) {
      field(frequency->field == FrequencyField::kBand ? "BAND" : "FREQ", frequency->value);
    }
    if (!parts->mode.empty()) field("MODE", parts->mode);
  } else {
    comment.Keep("freq/mode", freqMode);
  }

  const std::string_view report = TextOf(r.report);
  if (!report.empty()) field("RST_SENT", report);
  // One blank: no power given.
  const std::string_view power = TextOf(r.power);
  if (IsPlainNumber(power)) {
    field("TX_PWR", power);
  } else if (power != " " && !power.empty()) {
    comment.Keep("power", power);
  }

  field("QSL_SENT", "Y");
  field("QSLSDATE", AdifDate({options.now.year, options.now.month, options.now.day}));
  // The comment goes just before a field that no importer of ours reads: an ADIF reader that
  // finds the next tag by its '<' rather than by the comment's length then loses only that field
  // to a '<' in the comment.
  if (!comment.text().empty()) field("COMMENT", comment.text());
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
