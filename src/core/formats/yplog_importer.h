#pragma once
// YPLog label files: a header line of seven quoted column names, then one QSO a line, seven fields
// each in double quotes, separated by commas.

#include <cstddef>
#include <string>
#include <string_view>

#include "formats/importer.h"

namespace carteo {

// Whether `firstLine` begins with "CALL","Name","Date","Time","Freq","Mode","RST" (letter case as
// shown; anything after it is ignored).
bool IsYPLogLabelHeader(std::string_view firstLine);

// Copies the field that starts at `p` into `field` and returns where the next one starts. The rule
// is positional, not a CSV parser: the field runs from after an opening quote (if any) to the next
// quote, or to the end of the line when none follows; the closing quote and one comma after it are
// stepped over. `line` is the line without its line feed.
std::size_t ReadQuotedField(std::string_view line, std::size_t p, std::string& field);

class YPLogLabelImporter : public Importer {
 public:
  // Reads the first line; fails with kNotYPLogLabels when it is not the header.
  ImportError Recognize(ImportTextSource& source) override;

  // Appends one QSO per line after the header, until the end of the file or a full list. The last
  // line of a file ending with a line feed is handled twice, as the files have always been read;
  // the trailing-duplicate check removes the copy.
  ImportReport Read(ImportTextSource& source, QsoList& list, ProgressSink& progress) override;

 private:
  // One buffer for every read from the header on: a read that yields nothing leaves the line before
  // it, which is handled again.
  std::string line_;
};

}  // namespace carteo
