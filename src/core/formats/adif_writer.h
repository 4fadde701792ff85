#pragma once
// Writes the QSO list as an ADIF 3.1 file in which every QSO is marked as QSL sent, so that the
// logging program the QSOs came from can import it and note which cards went out.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "model/qso_list.h"

namespace carteo {

// The letters of QSL_SENT_VIA: bureau, direct, electronic, manager.
inline constexpr std::string_view kQslSentVia = "BDEM";

struct QslSentViaChoice {
  char letter;
  std::string_view caption;
};

// The same ways, as a window offers them.
inline constexpr QslSentViaChoice kQslSentViaChoices[] = {
    {'B', "Bureau"}, {'D', "Direct"}, {'E', "Electronic"}, {'M', "Manager"}};

constexpr bool ChoicesFollowTheLetters() {
  if (std::size(kQslSentViaChoices) != kQslSentVia.size()) return false;
  for (std::size_t i = 0; i < kQslSentVia.size(); ++i) {
    if (kQslSentViaChoices[i].letter != kQslSentVia[i]) return false;
  }
  return true;
}
static_assert(ChoicesFollowTheLetters(), "one choice per letter of kQslSentVia, in its order");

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

// A text of the list that no ADIF field can hold, left out of its QSO's record.
struct AdifLeftOut {
  int qso = 0;  // the QSO's place in the list, from 0
  std::string call;
  std::string_view what;  // "date", "time", "frequency", "mode", "frequency and mode", "power"
  std::string text;       // as the list holds it (Windows-1252)
};

struct AdifExport {
  std::string bytes;
  std::vector<AdifLeftOut> leftOut;  // in list order
};

// The file: a header, then one record per QSO in list order. The fields a QSO kept go out as its
// source gave them (UTF-8), but for the QSL marks, which the export sets, and a mode that ADIF
// holds as a submode (MODE=FT4 goes out as MODE=MFSK, SUBMODE=FT4); the six texts give the fields
// that were not kept, as their bytes (Windows-1252). The lengths in the tags count bytes. A date,
// time, frequency, mode or power text that can't be read as its ADIF field (see adif_fields.h) is
// left out of the record, not put into another field where a logging program would keep it, and
// named in `leftOut`.
AdifExport MakeAdifExport(const QsoList& list, const AdifExportOptions& options);

// Writes that file whole or not at all; false with the reason in `error` when it can't be written.
// The texts left out go to `leftOut`.
bool ExportAdif(const QsoList& list, const AdifExportOptions& options, const std::string& path,
                std::string* error = nullptr, std::vector<AdifLeftOut>* leftOut = nullptr);

// What an export left out, in the list's bytes, each line ended by a LF: the first `shown` texts,
// one a line (QSO 3 (K1ABC): power "80% EFLW" left out), "and N more" for the rest, and last their
// count ("2 texts that no ADIF field can hold were left out."). Empty when nothing was left out.
std::string LeftOutLines(const std::vector<AdifLeftOut>& leftOut, std::size_t shown);

}  // namespace carteo
