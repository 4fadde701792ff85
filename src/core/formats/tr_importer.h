#pragma once
// TR QSL label files: labels of several lines, " To: CALL", a line that is ignored,
// "Confirming 20CW QSO at 2215" and "on 15-Mar-02 Your RST was 599", between other lines.

#include <initializer_list>
#include <string>
#include <string_view>

#include "formats/importer.h"

namespace carteo {

// Matches `text` against `pattern` as sscanf does with %s words: a blank in the pattern matches any
// run of white space (also none), "%s" skips white space and takes a word (non-white-space
// characters), other characters must match exactly. Fills the words in turn as they are reached and
// leaves the rest as they were.
void ScanWords(std::string_view text, std::string_view pattern,
               std::initializer_list<std::string*> words);

class TRLabelImporter : public Importer {
 public:
  // Appends one QSO per label until the end of the file or a full list; never fails. A label whose
  // lines don't follow the patterns is stored with what could be read.
  ImportReport Read(ImportTextSource& source, QsoList& list, ProgressSink& progress) override;
};

}  // namespace carteo
