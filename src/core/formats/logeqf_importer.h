#pragma once
// Log-EQF version 9 logs: one QSO a line in fixed columns; the letter P in column 203 marks a QSO
// to import.

#include <string>

#include "formats/importer.h"

namespace carteo {

// Removes trailing characters below 33 (taken as signed 8-bit numbers: blanks, control characters,
// bytes from 0x80 up), but never the first character, so a text of blanks becomes one blank.
void TrimRight(std::string& text);

class LogEqfImporter : public Importer {
 public:
  // Appends every marked line's QSO until the end of the file or a full list; never fails. The last
  // line of a file ending with a line feed is handled twice, as the files have always been read;
  // the trailing-duplicate check removes the copy.
  ImportReport Read(ImportTextSource& source, QsoList& list, ProgressSink& progress) override;
};

}  // namespace carteo
