#pragma once
// The "OK" (default) and "Cancel" buttons stacked at a dialog's right edge, as the Edit QSO and
// Import Options dialogs have them.

#include <QVBoxLayout>

class QDialog;

namespace carteo {

// The buttons are named "1" and "2", their control ids, and end the dialog with accept() and
// reject().
QVBoxLayout* MakeOkCancelColumn(QDialog* dialog);

}  // namespace carteo
