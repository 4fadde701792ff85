/*
 * Gathers what an ADIF export needs from the user interface: options stamped with this program's
 * version and the current UTC time, the QSL_SENT_VIA letter picked from a list, and a path from a
 * save dialog. Each question gives nothing or an empty string on cancel, so the caller can stop
 * there.
 */
#include "qso/adif_export.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QStringList>

#include "app/version.h"

namespace carteo {

AdifExportOptions AdifExportOptionsNow(char via) {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const QDate d = now.date();
  const QTime t = now.time();
  AdifExportOptions options;
  options.via = via;
  options.programVersion = kVersion;
  // Date and time come from one read of the clock, so both belong to the same instant even across
  // midnight.
  options.now = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
  return options;
}

std::optional<char> ChooseQslSentVia(QWidget* parent) {
  QStringList captions;
  for (const QslSentViaChoice& choice : kQslSentViaChoices) {
    captions << QString::fromLatin1(choice.caption.data(),
                                    static_cast<qsizetype>(choice.caption.size()));
  }
  bool ok = false;
  const QString chosen =
      QInputDialog::getItem(parent, QStringLiteral("Export as ADIF"),
                            QStringLiteral("Cards sent &via:"), captions, 0, false, &ok);
  // The captions were built in kQslSentViaChoices order, so the caption's position is the index of
  // its choice. The list is not editable, and a negative index still gives nothing.
  const qsizetype at = captions.indexOf(chosen);
  if (!ok || at < 0) return std::nullopt;
  return kQslSentViaChoices[at].letter;
}

QString ChooseAdifExportFile(QWidget* parent) {
  const QString filter = QString::fromLatin1(kAdifExportFilter);
  QFileDialog dialog(parent, QStringLiteral("Export as ADIF"), QDir::currentPath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("adi"));
  dialog.selectFile(QString::fromLatin1(kAdifExportName));
  // Cancel, or an accepted dialog without a file, gives an empty string; the default suffix
  // appends ".adi" when the user types a name without one.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace carteo
