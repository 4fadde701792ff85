#include "formats/adif_importer.h"

#include <string>

#include "formats/adif_reader.h"
#include "formats/adif_record.h"
#include "formats/import_store.h"

namespace carteo {

ImportReport AdifImporter::Read(ImportTextSource& source, QsoList& list, ProgressSink& progress) {
  const int before = list.Count();
  ImportStore store(list);
  const auto ended = [&](ImportError error) {
    return ImportReport{list.Count() - before, store.Skipped(), error};
  };
  ImportFilter filter = filter_;
  AdifReader reader(source);
  reader.Reset();

  // A file that begins with '<' has no header; its first tag starts there.
  if (reader.NextChar() == '<') {
    reader.StepBack();
  } else {
    do {
      if (!reader.ReadTag()) return ended(ImportError::kAdifHeaderUnended);
    } while (reader.TagName() != "EOH");
  }

  AdifRecord rec;
  rec.Clear();
  AdifQsoTexts texts;
  CountLine countLine(progress, CountWording::kInMemory);
  while (reader.ReadTag()) {
    if (store.Full()) break;
    switch (ReadAdifField(reader, rec)) {
      case AdifFieldResult::kRecordEnd:
        // After the filter, so that the range numbers the records that pass its tests.
        if (filter.Accept(rec.qslSent.text[0], rec.dateKey.view())) store.Add(rec.ToQso(texts));
        rec.Clear();
        countLine.Show(list.Count());
        break;
      case AdifFieldResult::kValueCut:
        return ended(ImportError::kAdifValueCut);
      case AdifFieldResult::kField:
        break;
    }
  }
  return ended(ImportError::kNone);
}

}  // namespace carteo
