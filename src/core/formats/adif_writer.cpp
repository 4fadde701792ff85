#include "formats/adif_writer.h"

#include <optional>
#include <utility>

#include "base/atomic_file.h"
#include "base/fixed_text.h"
#include "formats/adif_fields.h"
#include "formats/adif_modes.h"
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
// frequency with all its digits, a power with its unit), but for a mode that ADIF holds as a
// submode; the six texts give only the fields that were not kept, read back as adif_fields.h says.
// A text that can't be read so is left out, and noted in `leftOut`.
void AppendRecord(std::string& out, int index, const QsoRecord& r, const AdifExportOptions& options,
                  std::vector<AdifLeftOut>& leftOut) {
  const QsoFields& kept = r.fields;
  const auto field = [&out](std::string_view name, std::string_view value) {
    AppendField(out, name, value);
    out.push_back(' ');
  };
  const auto keptField = [&](QsoField f) {
    if (kept.Has(f)) field(RowOf(f).adifName, kept.Get(f));
  };
  const std::string_view call = TextOf(r.call);
  const auto leave = [&](std::string_view what, std::string_view text) {
    leftOut.push_back({index, std::string(call), what, std::string(text)});
  };

  if (!call.empty()) field("CALL", call);

  const bool dateKept = kept.Has(QsoField::kQsoDate);
  const bool timeKept = kept.Has(QsoField::kTimeOn);
  const std::string_view dateText = TextOf(r.date);
  const std::string_view timeText = TextOf(r.time);
  std::optional<CalendarDate> date = dateKept ? std::nullopt : ReadQsoDate(dateText);
  std::optional<AdifTime> time = timeKept ? std::nullopt : ReadQsoTime(timeText);
  if (time && time->nextDay) {
    // 24:00 is what rounding made of the day's last half minute. With the logged date it stays
    // on that day, as its last minute; beside a date of the texts it is the next day's 0000;
    // without a date there is no day to count from.
    if (dateKept) {
      time->digits = time->digits.size() == 4 ? "2359" : "235959";
    } else if (date) {
      date = NextDay(*date);
    } else {
      time.reset();
    }
  }
  if (dateKept) {
    keptField(QsoField::kQsoDate);
  } else if (date) {
    field("QSO_DATE", AdifDate(*date));
  } else if (!dateText.empty()) {
    leave("date", dateText);
  }
  if (timeKept) {
    keptField(QsoField::kTimeOn);
  } else if (time) {
    field("TIME_ON", time->digits);
  } else if (!timeText.empty()) {
    leave("time", timeText);
  }

  const bool freqKept = kept.Has(QsoField::kFreq) || kept.Has(QsoField::kBand);
  const bool modeKept = kept.Has(QsoField::kMode);
  const std::string_view freqMode = TextOf(r.freqMode);
  const std::optional<FreqModeParts> parts = SplitFreqMode(freqMode);
  if (!parts && !(freqKept && modeKept)) leave("frequency and mode", freqMode);
  keptField(QsoField::kBand);
  keptField(QsoField::kFreq);
  if (parts && !freqKept && !parts->freq.empty()) {
    if (const std::optional<AdifFrequency> frequency = ReadFrequency(parts->freq)) {
      field(frequency->field == FrequencyField::kBand ? "BAND" : "FREQ", frequency->value);
    } else {
      leave("frequency", parts->freq);
    }
  }
  std::optional<AdifMode> mode;
  if (modeKept) {
    // A logged mode goes out as logged unless ADIF holds it as a submode.
    mode = FindAdifMode(kept.Get(QsoField::kMode));
    if (mode && mode->submode.empty()) mode.reset();
    if (!mode) keptField(QsoField::kMode);
  } else if (parts && !parts->mode.empty()) {
    mode = FindAdifMode(parts->mode);
    if (!mode) leave("mode", parts->mode);
  }
  if (mode) field("MODE", mode->mode);
  if (kept.Has(QsoField::kSubmode)) {
    keptField(QsoField::kSubmode);
  } else if (mode && !mode->submode.empty()) {
    field("SUBMODE", mode->submode);
  }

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
  } else if (const std::optional<std::string> watts = ReadPower(power)) {
    field("TX_PWR", *watts);
  } else if (power != " " && !power.empty()) {
    leave("power", power);
  }

  field("QSL_SENT", "Y");
  field("QSLSDATE", AdifDate({options.now.year, options.now.month, options.now.day}));
  // The fields that no importer of ours reads for the card come after those that it does, so that
  // a '<' in one of their values, which such an importer takes for a tag, costs only another of
  // them. The comment goes just before a field that no importer of ours reads at all.
  for (const auto& [f, value] : kept) {
    if (!WrittenInPlace(f)) field(RowOf(f).adifName, value);
  }
  keptField(QsoField::kComment);
  field("QSL_SENT_VIA", std::string_view(&options.via, 1));
  out.append("<EOR>\n");
}

}  // namespace

AdifExport MakeAdifExport(const QsoList& list, const AdifExportOptions& options) {
  AdifExport result;
  std::string& out = result.bytes;
  out.assign(kHeaderLine);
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
  for (int i = 0; i < list.Count(); ++i) AppendRecord(out, i, *list.At(i), options, result.leftOut);
  return result;
}

bool ExportAdif(const QsoList& list, const AdifExportOptions& options, const std::string& path,
                std::string* error, std::vector<AdifLeftOut>* leftOut) {
  AdifExport file = MakeAdifExport(list, options);
  if (!WriteFileAtomically(path, file.bytes, error)) return false;
  if (leftOut != nullptr) *leftOut = std::move(file.leftOut);
  return true;
}

std::string LeftOutLines(const std::vector<AdifLeftOut>& leftOut, std::size_t shown) {
  std::string lines;
  if (leftOut.empty()) return lines;
  for (std::size_t i = 0; i < leftOut.size() && i < shown; ++i) {
    const AdifLeftOut& text = leftOut[i];
    lines.append("QSO ").append(std::to_string(text.qso + 1));
    if (!text.call.empty()) lines.append(" (").append(text.call).append(")");
    lines.append(": ").append(text.what).append(" \"").append(text.text).append("\" left out\n");
  }
  if (leftOut.size() > shown) {
    lines.append("and ").append(std::to_string(leftOut.size() - shown)).append(" more\n");
  }
  lines.append(std::to_string(leftOut.size()));
  lines.append(leftOut.size() == 1 ? " text that no ADIF field can hold was left out.\n"
                                   : " texts that no ADIF field can hold were left out.\n");
  return lines;
}

}  // namespace carteo
