#pragma once
// What the window and the batch command hand the ADIF export: this program's version and the
// current time in UTC, and the question where the file goes.

#include <QString>

#include "formats/adif_writer.h"

class QWidget;

namespace carteo {

// The file dialog's filter and the name it suggests.
inline constexpr const char* kAdifExportFilter = "ADIF Files (*.adi)";
inline constexpr const char* kAdifExportName = "carteo.adi";

// The options of an export written now, with QSL_SENT_VIA `via`.
AdifExportOptions AdifExportOptionsNow(char via);

// Asks where to write the file, starting in the working folder with the suggested name; empty
// when the user cancels.
QString ChooseAdifExportFile(QWidget* parent);

}  // namespace carteo
