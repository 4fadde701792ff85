#pragma once
// YPLog label files: a header line of seven quoted column names, then one QSO a line, seven fields
// each in double quotes, separated by commas.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/message_sink.h"
#include "formats/count_line.h"
#include "formats/text_source.h"
#include "model/qso_list.h"

namespace carteo {

// Whether `firstLine` begins with "CALL","Name","Date","Time","Freq","Mode","RST" (letter case as
// shown; anything after it is ignored).
bool IsYPLogLabelHeader(std::string_view firstLine);

// Copies the field that starts at `p` into `field` and returns where the next one starts. The rule
// is positional, not a CSV parser: the field runs from after an opening quote (if any) to the next
// quote, or to the end of the line when none follows; the closing quote and one comma after it are
// stepped over. `line` is the line without its line feed.
std::size_t ReadQuotedField(std::string_view line, std::size_t p, std::string& field);

// Reads the first line into `line`; when it is not the header, shows "File is not a YPLog label
// file." and returns false.
bool ReadYPLogLabelHeader(ImportTextSource& source, std::string& line, MessageSink& messages);

// Appends one QSO per line after the header (in `line`), until the end of the file or a full list.
// The last line of a file ending with a line feed is handled twice, as the files have always been
// read; the trailing-duplicate check removes the copy.
void ImportYPLogLabels(ImportTextSource& source, std::string& line, QSOList& list,
                       ProgressSink& progress);

}  // namespace carteo
