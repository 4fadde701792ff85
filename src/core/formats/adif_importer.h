#pragma once
// ADIF files: tagged fields <NAME:LENGTH>value, an optional header ended by <EOH>, records ended by
// <EOR>. Ten fields are read; every other field and the header are skipped. The tags and values
// are found by AdifReader, the fields become a QSO in AdifRecord; this is the record loop.

#include "formats/import_options.h"
#include "formats/importer.h"

namespace carteo {

class AdifImporter : public Importer {
 public:
  explicit AdifImporter(const ImportFilter& filter) : filter_(filter) {}

  // Appends the records that pass the filter, showing the count after every record. Fails with
  // kAdifHeaderUnended or kAdifValueCut.
  ImportReport Read(ImportTextSource& source, QsoList& list, ProgressSink& progress) override;

 private:
  ImportFilter filter_;  // as the import starts: each Read decides its range from the start
};

}  // namespace carteo
