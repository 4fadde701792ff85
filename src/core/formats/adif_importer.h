#pragma once
// ADIF files: tagged fields <NAME:LENGTH>value, an optional header ended by <EOH>, records ended by
// <EOR>. Ten fields make a QSO's six texts; every other field and the header are skipped. The tags
// and values are found by AdifReader, the fields become a QSO in AdifRecord; this is the record
// loop. A long file is read on every core (AdifParts), with the same result as when it is read from
// start to end. The QSOs stored keep every field of the field table besides, read again from their
// records' bytes once the loop is done.

#include <utility>

#include "formats/adif_parts.h"
#include "formats/import_options.h"
#include "formats/importer.h"

namespace carteo {

class AdifImporter : public Importer {
 public:
  explicit AdifImporter(const ImportFilter& filter, AdifSplit split = {})
      : filter_(filter), split_(std::move(split)) {}

  // Appends the records that pass the filter, showing the count after every record. Fails with
  // kAdifHeaderUnended or kAdifValueCut.
  ImportReport Read(ImportTextSource& source, QsoList& list, ProgressSink& progress) override;

 private:
  ImportFilter filter_;  // as the import starts: each Read decides its range from the start
  AdifSplit split_;
};

}  // namespace carteo
