#pragma once
// Writes the QSO list as an ADIF 3.1 file in which every QSO is marked as QSL sent, so that the
// logging program the QSOs came from can import it and note which cards went out.

#include <string>
#include <string_view>

#include "model/qso_list.h"

namespace carteo {

// The letters of QSL_SENT_VIA: bureau, direct, electronic, manager.
inline constexpr std::string_view kQslSentVia = "BDEM";

struct UtcDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

struct AdifExportOptions {
  char via = 'B';  // one of kQslSentVia
  std::string programVersion;
  UtcDateTime now;  // the file's creation time, and the day the cards are sent
};

// The file: a header, then one record per QSO in list order. The fields a QSO kept go out as its
// source gave them (UTF-8), but for the QSL marks, which the export sets; the six texts give the
// fields that were not kept, as their bytes (Windows-1252). The lengths in the tags count bytes. A
// date, time, frequency-and-mode or power that can't be written as its ADIF field (see
// adif_fields.h) is left out of it and kept in the record's COMMENT instead, so nothing the list
// holds is lost.
std::string AdifExportBytes(const QsoList& list, const AdifExportOptions& options);

// Writes that file whole or not at all; false with the reason in `error` when it can't be written.
bool ExportAdif(const QsoList& list, const AdifExportOptions& options, const std::string& path,
                std::string* error = nullptr);

}  // namespace carteo
