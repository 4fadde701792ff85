#pragma once
// Printing to files: every page of the QSO list composed exactly as printing composes it, as one
// PDF or as one PNG image per page, on the paper given.

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <string>
#include <string_view>

#include "base/message_sink.h"
#include "formats/card_document.h"
#include "model/qso_list.h"
#include "render/paper.h"

namespace carteo {

// Both return the number of pages written, or 0 with `error` set when a file could not be written
// (a PDF is then not left behind half written). Messages of printing (the label warning) go to
// `messages` before the first page. A page's origin is the paper's top-left corner; the first
// page's cards start at card place `start`.
// A PDF's pages are drawn in `parts` runs at once, each by a writer of its own, and joined into one
// file; 0 chooses one run for each core when the pages are enough for each.
int ExportPdf(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
              MessageSink& messages, const Paper& paper, const QString& path, QString* error,
              int start = 1, int parts = 0);
// Pages go to "<prefix>-1.png", "<prefix>-2.png", ... at 100 pixels per inch (one per unit), each
// the paper's size; they replace the pages of an earlier export all together, or, when one can't
// be written, none.
int ExportPng(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
              MessageSink& messages, const Paper& paper, const QString& prefix, QString* error,
              int start = 1);

// The page size of `paper`, for a PDF or a printer.
QPageSize PageSizeOf(const Paper& paper);

// The file name of page `page` of a PNG export.
QString PngPagePath(const QString& prefix, int page);

// Writes an export's file whole or not at all (the previous file stays when it can't be); false
// with `error` "Cannot write PATH: reason".
bool WriteExport(const QString& path, std::string_view bytes, QString* error);
// "Cannot write PATH: reason", the reason as the system gave it.
QString WriteError(const QString& path, const std::string& reason);
// The bytes of `bytes`, for the core's writers.
std::string_view BytesOf(const QByteArray& bytes);

}  // namespace carteo
