#pragma once
// Where an importer puts the QSOs it has read: the QSO list, less the contacts it holds already.
// Re-importing a log, or a log that holds a contact twice, must not print two cards.

#include "model/qso_key_set.h"
#include "model/qso_list.h"

namespace carteo {

// How a line reader came by the line that gave a QSO: read for the first time, or handed over once
// more because the read after it met the end of the file (ImportTextSource::ReadLineInto), which
// the YPLog and Log-EQF readers do with the last line of a file that ends with a line feed.
enum class Handover { kFirst, kAgain };

class ImportStore {
 public:
  // Knows the contacts that the list holds now; a contact of `printed` (the QSOs that were put on
  // paper before) is left out as well, unless it is null.
  explicit ImportStore(QsoList& list, const QsoKeySet* printed = nullptr);

  int Count() const { return list_.Count(); }
  bool Full() const { return list_.Count() >= QsoList::kCapacity; }

  // Appends the QSO unless the list holds the same contact (QsoKeySet), whether it was there
  // before the import or stored by it. True when the QSO was stored. A QSO that is left out is
  // counted as skipped, but not one handed over again: that is the same line, not a second QSO.
  bool Add(const QsoTexts& texts, Handover handover = Handover::kFirst, QsoFields fields = {});

  // The QSOs left out as contacts the list already held.
  int Skipped() const { return skipped_; }
  // The QSOs left out as put on paper before.
  int PrintedSkipped() const { return printedSkipped_; }

 private:
  QsoList& list_;
  const QsoKeySet* printed_;
  QsoKeySet keys_;
  int skipped_ = 0;
  int printedSkipped_ = 0;
};

}  // namespace carteo
