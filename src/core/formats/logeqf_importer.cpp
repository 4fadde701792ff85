#include "formats/logeqf_importer.h"

#include <string_view>

#include "formats/conversions.h"
#include "formats/import_store.h"

namespace carteo {

namespace {

constexpr std::size_t kMarkColumn = 203;

// Columns [from, from + width) of `line`; positions past the end of its text count as blanks.
void Columns(std::string_view line, std::size_t from, std::size_t width, std::string& out) {
  out.assign(width, ' ');
  for (std::size_t i = 0; i < width && from + i < line.size(); ++i) out[i] = line[from + i];
}

}  // namespace

void TrimRight(std::string& text) {
  std::size_t n = text.size();
  while (n > 1 && static_cast<signed char>(text[n - 1]) < 33) --n;
  text.resize(n);
}

ImportReport LogEqfImporter::Read(ImportTextSource& source, QsoList& list, ProgressSink& progress) {
  const int before = list.Count();
  ImportStore store(list, printed_);
  std::string line;
  std::string date, time, call, report, freq, mode, power;
  while (!store.Full() && !source.AtEnd()) {
    // A read that meets the end leaves the last line in the buffer, which is handled again.
    const Handover handover = source.ReadLineInto(ImportTextSource::kLogEqfLineChars, line)
                                  ? Handover::kFirst
                                  : Handover::kAgain;
    if (line.size() <= kMarkColumn || line[kMarkColumn] != 'P') continue;
    Columns(line, 0, 8, date);
    Columns(line, 8, 6, time);
    Columns(line, 20, 12, call);
    Columns(line, 166, 10, report);
    Columns(line, 186, 9, freq);
    Columns(line, 195, 4, mode);
    Columns(line, 199, 4, power);
    RoundTime(time);
    NormalizeDate(date);
    TrimRight(call);
    TrimRight(report);
    // Blank power columns leave one blank: the mark of a QSO without power.
    TrimRight(power);
    TrimRight(freq);
    TrimRight(mode);
    freq.append(1, ' ').append(mode);
    if (store.Add({call, date, time, freq, power, report}, handover)) {
      ShowCount(progress, CountWording::kInMemory, list.Count());
    }
  }
  return {list.Count() - before, store.Skipped(), ImportError::kNone, store.PrintedSkipped()};
}

}  // namespace carteo
