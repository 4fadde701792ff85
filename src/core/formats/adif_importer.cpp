#include "formats/adif_importer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formats/adif_raw_fields.h"
#include "formats/adif_reader.h"
#include "formats/adif_record.h"
#include "formats/import_store.h"

namespace carteo {

namespace {

// A stored QSO's list position and its record's range in the file.
struct StoredRecord {
  int index = 0;
  std::uint64_t begin = 0;
  std::uint64_t end = 0;
};

// Between stored records closer than this, the bytes are read and passed over rather than the
// data opened again.
constexpr std::uint64_t kMaxGapRead = std::uint64_t{64} << 10;

// Gives the QSOs that the import stored the fields of their records, read a second time, byte for
// byte: the record loop skips them for speed, and of a long log only the few records stored are
// worth it. Data that can't be read twice (a pipe, a C stream) leaves the QSOs their six texts.
void KeepFields(const ByteReader& in, QsoList& list, const std::vector<StoredRecord>& stored) {
  std::unique_ptr<ByteReader> bytes;
  std::uint64_t at = 0;  // the offset of the next byte that `bytes` reads
  std::string read;
  for (const StoredRecord& s : stored) {
    if (s.end < s.begin) continue;
    if (!bytes || s.begin < at || s.begin - at > kMaxGapRead) {
      bytes = in.OpenAt(s.begin);
      if (!bytes) return;
      at = s.begin;
    }
    const std::size_t gap = static_cast<std::size_t>(s.begin - at);
    read.resize(gap + static_cast<std::size_t>(s.end - s.begin + 1));
    // A reader may hand out fewer bytes than asked before its end (a socket, a pipe-like source).
    std::size_t got = 0;
    while (got < read.size()) {
      const std::size_t n = bytes->Read(read.data() + got, read.size() - got);
      if (n == 0) break;
      got += n;
    }
    read.resize(got);
    at += read.size();
    if (read.size() <= gap) return;
    QsoFields fields;
    ReadAdifRecordFields(std::string_view(read).substr(gap), fields);
    list.records[s.index].fields = std::move(fields);
  }
}

}  // namespace

ImportReport AdifImporter::Read(ImportTextSource& source, QsoList& list, ProgressSink& progress) {
  const int before = list.Count();
  ImportStore store(list, printed_);
  std::vector<StoredRecord> stored;
  AdifQsoTexts texts;
  const auto add = [&](const AdifRecord& r) {
    if (store.Add(r.ToQso(texts))) stored.push_back({list.Count() - 1, r.begin, r.end});
  };
  int filtered = 0;  // records the filter left out
  const auto ended = [&](ImportError error) {
    KeepFields(source.Input(), list, stored);
    return ImportReport{list.Count() - before, store.Skipped(), error, store.PrintedSkipped(),
                        filtered};
  };
  ImportFilter filter = filter_;
  AdifReader reader(source);
  reader.Reset();
  // The later parts of a long file are read meanwhile; a full list takes nothing from them.
  AdifParts parts;
  if (!store.Full()) parts.Start(source, split_, filter_);

  AdifRecord rec;
  rec.Clear();
  // A file that begins with '<' has no header; its first tag starts there.
  if (reader.NextChar() == '<') {
    reader.StepBack();
  } else {
    do {
      if (!reader.ReadTag()) return ended(ImportError::kAdifHeaderUnended);
    } while (reader.TagName() != "EOH");
    rec.begin = reader.Offset() + 1;
  }

  CountLine countLine(progress, CountWording::kInMemory);
  AdifReader* current = &reader;
  AdifRecord* currentRec = &rec;
  for (;;) {
    int handOver = -1;
    const AdifRecordsEnd end = ReadAdifRecords(
        *current, *currentRec, [&] { return !store.Full(); },
        [&](const AdifRecord& r) {
          // After the filter, so that the range numbers the records that pass its tests.
          if (filter.Accept(r.qslSent.text[0], r.dateKey.view())) {
            add(r);
          } else {
            ++filtered;
          }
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
      // The records the part's tests left out count up to where the list stops taking more.
      int leftOutBefore = 0;
      for (std::size_t i = 0; i < part.kept.size(); ++i) {
        filtered += part.leftOutBefore[i] - leftOutBefore;
        leftOutBefore = part.leftOutBefore[i];
        if (filter.TakeInRange()) {
          add(part.kept[i]);
        } else {
          ++filtered;
        }
        countLine.Show(list.Count());
        if (store.Full()) return ended(ImportError::kNone);
      }
      filtered += part.leftOut - leftOutBefore;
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
