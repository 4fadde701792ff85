#include "formats/yplog_importer.h"

#include "formats/conversions.h"
#include "formats/import_store.h"

namespace carteo {

namespace {
constexpr std::string_view kHeader = R"("CALL","Name","Date","Time","Freq","Mode","RST")";
constexpr std::size_t kCut = 19;  // a record field's characters

std::string_view WithoutLineFeed(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  return line;
}
}  // namespace

bool IsYPLogLabelHeader(std::string_view firstLine) {
  return firstLine.starts_with(kHeader);
}

std::size_t ReadQuotedField(std::string_view line, std::size_t p, std::string& field) {
  if (p >= line.size()) {
    field.clear();
    return line.size();
  }
  if (line[p] == '"') ++p;
  const std::size_t close = line.find('"', p);
  if (close == std::string_view::npos) {
    field.assign(line.substr(p));
    return line.size();
  }
  field.assign(line.substr(p, close - p));
  p = close + 1;
  if (p < line.size() && line[p] == ',') ++p;
  return p;
}

ImportError YPLogLabelImporter::Recognize(ImportTextSource& source) {
  source.ReadLineInto(ImportTextSource::kLineChars, line_);
  return IsYPLogLabelHeader(line_) ? ImportError::kNone : ImportError::kNotYPLogLabels;
}

ImportReport YPLogLabelImporter::Read(ImportTextSource& source, QsoList& list,
                                      ProgressSink& progress) {
  const int before = list.Count();
  ImportStore store(list, printed_);
  std::string call, name, date, time, freq, mode, report;
  bool dataLineRead = false;
  while (!store.Full() && !source.AtEnd()) {
    Handover handover = Handover::kFirst;
    if (source.ReadLineInto(ImportTextSource::kLineChars, line_)) {
      dataLineRead = true;
    } else if (dataLineRead) {
      handover = Handover::kAgain;
    } else {
      // Only the header is in the buffer: a file of just a header line stores nothing, with or
      // without its line feed.
      break;
    }
    const std::string_view text = WithoutLineFeed(line_);
    std::size_t p = 0;
    for (std::string* field : {&call, &name, &date, &time, &freq, &mode, &report}) {
      p = ReadQuotedField(text, p, *field);
    }
    freq.append(1, ' ').append(mode);
    for (std::string* s : {&call, &date, &time, &freq}) {
      if (s->size() > kCut) s->resize(kCut);
    }
    NormalizeDate(date);
    if (store.Add({call, date, time, freq, " ", report}, handover)) {
      ShowCount(progress, CountWording::kInFile, list.Count());
    }
  }
  return {list.Count() - before, store.Skipped(), ImportError::kNone, store.PrintedSkipped()};
}

}  // namespace carteo
