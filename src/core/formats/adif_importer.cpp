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
  // The later parts of a long file are read meanwhile; a full list takes nothing from them.
  AdifParts parts;
  if (!store.Full()) parts.Start(source, split_, filter_);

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
  AdifReader* current = &reader;
  AdifRecord* currentRec = &rec;
  for (;;) {
    int handOver = -1;
    const AdifRecordsEnd end = ReadAdifRecords(
        *current, *currentRec, [&] { return !store.Full(); },
        [&](const AdifRecord& r) {
          // After the filter, so that the range numbers the records that pass its tests.
          if (filter.Accept(r.qslSent.text[0], r.dateKey.view())) store.Add(r.ToQso(texts));
          countLine.Show(list.Count());
          handOver = parts.MeetAt(current->Offset());
          return handOver < 0;
        });
    if (end == AdifRecordsEnd::kValueCut) return ended(ImportError::kAdifValueCut);
    if (handOver < 0) return ended(ImportError::kNone);

    // The part read on from here as this reader would have; its kept records go through the range
    // and the store as they would have, each followed by the count. The records it left out would
    // only have shown the same count again.
    for (;;) {
      // The next tag would end the import.
      if (store.Full()) return ended(ImportError::kNone);
      AdifPart& part = parts.TakeOver(handOver);
      for (const AdifRecord& r : part.kept) {
        if (filter.TakeInRange()) store.Add(r.ToQso(texts));
        countLine.Show(list.Count());
        if (store.Full()) return ended(ImportError::kNone);
      }
      switch (part.end) {
        case AdifPartEnd::kHandedOver:
          handOver = part.handedTo;
          continue;
        case AdifPartEnd::kTextEnd:
          return ended(ImportError::kNone);
        case AdifPartEnd::kValueCut:
          return ended(ImportError::kAdifValueCut);
        case AdifPartEnd::kStopped:
          break;
      }
      current = part.reader.get();
      currentRec = &part.rec;
      break;
    }
  }
}

}  // namespace carteo
