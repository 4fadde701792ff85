#pragma once
// What every log file importer offers the import flow: a first look that may refuse the file, then
// the reading that appends its QSOs. An importer shows the count lines as it goes but no message;
// it says which failure ended it, and the caller shows that failure's text wherever it shows
// messages.

#include <string_view>

#include "formats/count_line.h"
#include "formats/text_source.h"
#include "model/qso_key_set.h"
#include "model/qso_list.h"

namespace carteo {

enum class ImportError {
  kNone,
  kAdifHeaderUnended,  // no header end, and the file does not begin with a tag
  kAdifValueCut,       // the file ends inside a value
  kNotYPLogLabels,     // the first line is not the YPLog label header; the last value
};

// The message box text of each failure, byte for byte as users and their scripts have always seen
// it; empty for kNone.
std::string_view ImportErrorMessage(ImportError error);

struct ImportReport {
  int appended = 0;  // QSOs added to the list
  int skipped = 0;   // QSOs left out as contacts the list already held (ImportStore)
  ImportError error = ImportError::kNone;
  int printedSkipped = 0;  // QSOs left out as put on paper before
  int filtered = 0;        // records the import filter's QSL-sent, date or range test left out
};

class Importer {
 public:
  virtual ~Importer() = default;

  // Reads as much of the file as decides whether it is one of this format, before the import
  // counts as begun: the flow remembers the file's folder only once this passes. Most formats
  // decide nothing up front.
  virtual ImportError Recognize(ImportTextSource& source);

  // Appends the file's QSOs until its end or a full list, showing the count lines on `progress`,
  // but none that the list already holds, whether from before or from this file (ImportStore).
  // QSOs appended before a failure stay in the list.
  virtual ImportReport Read(ImportTextSource& source, QsoList& list, ProgressSink& progress) = 0;

  // The contacts that were put on paper before, which the reading leaves out; null takes them.
  void SkipPrinted(const QsoKeySet* printed) { printed_ = printed; }

 protected:
  const QsoKeySet* printed_ = nullptr;
};

}  // namespace carteo
