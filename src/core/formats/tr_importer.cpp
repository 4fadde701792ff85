#include "formats/tr_importer.h"

#include "formats/conversions.h"
#include "formats/import_store.h"

namespace carteo {

namespace {

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipWhiteSpace(std::string_view s, std::size_t i) {
  while (i < s.size() && IsWhiteSpace(s[i])) ++i;
  return i;
}

std::string_view SkipLeadingBlanks(std::string_view s) {
  const std::size_t i = s.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string_view() : s.substr(i);
}

// A line inside a label; one that the file no longer has counts as empty.
std::string_view ReadLabelLine(ImportTextSource& source, std::string& line) {
  if (!source.ReadLineInto(ImportTextSource::kLineChars, line)) line.clear();
  return line;
}

}  // namespace

void ScanWords(std::string_view text, std::string_view pattern,
               std::initializer_list<std::string*> words) {
  auto word = words.begin();
  std::size_t t = 0;
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    const char pc = pattern[p];
    if (IsWhiteSpace(pc)) {
      t = SkipWhiteSpace(text, t);
    } else if (pc == '%' && p + 1 < pattern.size() && pattern[p + 1] == 's') {
      ++p;
      t = SkipWhiteSpace(text, t);
      const std::size_t start = t;
      while (t < text.size() && !IsWhiteSpace(text[t])) ++t;
      if (t == start || word == words.end()) return;
      (*word++)->assign(text.substr(start, t - start));
    } else {
      if (t >= text.size() || text[t] != pc) return;
      ++t;
    }
  }
}

ImportReport TRLabelImporter::Read(ImportTextSource& source, QsoList& list,
                                   ProgressSink& progress) {
  const int before = list.Count();
  ImportStore store(list, printed_);
  std::string call, bandMode, time, date, report;
  // One buffer for every read, so a read that meets the end leaves the label's last line in it.
  std::string line;
  for (;;) {
    if (store.Full() || source.AtEnd()) return {list.Count() - before, store.Skipped(), ImportError::kNone, store.PrintedSkipped()};
    // A read that meets the end leaves the line before it, which is looked at again.
    source.ReadLineInto(ImportTextSource::kLineChars, line);
    if (!line.starts_with(" To: ")) continue;
    ScanWords(SkipLeadingBlanks(line), "To: %s ", {&call});
    ReadLabelLine(source, line);
    ScanWords(SkipLeadingBlanks(ReadLabelLine(source, line)), "Confirming %s QSO at %s",
              {&bandMode, &time});
    const std::string_view last = SkipLeadingBlanks(ReadLabelLine(source, line));
    ScanWords(last, "on %s Your RST was %s", {&date, &report});
    if (report.empty()) ScanWords(last, "on %s Your RS was %s", {&date, &report});
    AddBandUnit(bandMode);
    const bool stored = store.Add({call, date, time, bandMode, " ", report});
    for (std::string* s : {&call, &bandMode, &time, &date, &report}) s->clear();
    if (stored) ShowCount(progress, CountWording::kInMemory, list.Count());
  }
}

}  // namespace carteo
