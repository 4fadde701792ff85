#pragma once
// Printing to files: every page of the QSO list composed exactly as printing composes it, as one
// PDF of US Letter pages or as one PNG image per page.

#include <QString>

#include "base/message_sink.h"
#include "formats/card_document.h"
#include "model/qso_list.h"

namespace carteo {

inline constexpr int kPageWidth = 850;  // US Letter in hundredths of an inch
inline constexpr int kPageHeight = 1100;

// Both return the number of pages written, or 0 with `error` set when a file could not be written
// (a PDF is then not left behind half written). Messages of printing (the label warning) go to
// `messages` before the first page.
int ExportPdf(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
              MessageSink& messages, const QString& path, QString* error);
// Pages go to "<prefix>-1.png", "<prefix>-2.png", ... at 100 pixels per inch (one per unit); they
// replace the pages of an earlier export all together, or, when one can't be written, none.
int ExportPng(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
              MessageSink& messages, const QString& prefix, QString* error);

// The file name of page `page` of a PNG export.
QString PngPagePath(const QString& prefix, int page);

}  // namespace carteo
