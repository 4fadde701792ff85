#pragma once
// What the window and the batch command hand the ADIF export: this program's version and the
// current time in UTC, and the questions how the cards went and where the file goes.

#include <QString>
#include <optional>

#include "formats/adif_writer.h"

class QWidget;

namespace carteo {

// The file dialog's filter and the name it suggests.
inline constexpr const char* kAdifExportFilter = "ADIF Files (*.adi)";
inline constexpr const char* kAdifExportName = "carteo.adi";

// The options of an export written now, with QSL_SENT_VIA `via`.
AdifExportOptions AdifExportOptionsNow(char via);

// Asks how the cards went (the choices of --via, the bureau first); nothing when the user cancels.
std::optional<char> ChooseQslSentVia(QWidget* parent);

// Asks where to write the file, starting in the working folder with the suggested name; empty
// when the user cancels.
QString ChooseAdifExportFile(QWidget* parent);

}  // namespace carteo
