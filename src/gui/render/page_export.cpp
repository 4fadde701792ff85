#include "render/page_export.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <string>
#include <string_view>

#include "base/atomic_file.h"
#include "render/page_composer.h"
#include "render/paint_cache.h"
#include "render/qpainter_surface.h"

namespace carteo {

namespace {
constexpr int kPdfDotsPerInch = 1200;
constexpr int kPngDotsPerInch = 100;
constexpr int kDotsPerMeter = 3937;  // 100 per inch

QString FileError(const QSaveFile& file) {
  return QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString());
}
}  // namespace

QString PngPagePath(const QString& prefix, int page) {
  return QStringLiteral("%1-%2.png").arg(prefix).arg(page);
}

QPageSize PageSizeOf(const Paper& paper) {
  switch (paper.kind) {
    case PaperKind::kLetter:
      return QPageSize(QPageSize::Letter);
    case PaperKind::kA4:
      return QPageSize(QPageSize::A4);
    case PaperKind::kLegal:
      return QPageSize(QPageSize::Legal);
    case PaperKind::kMillimetres:
      break;
  }
  // Exactly the size asked for, not a standard paper that comes near it.
  return QPageSize(QSizeF(paper.widthUm / 1000.0, paper.heightUm / 1000.0), QPageSize::Millimeter,
                   QString(), QPageSize::ExactMatch);
}

int ExportPdf(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
              MessageSink& messages, const Paper& paper, const QString& path, QString* error,
              int start) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = FileError(file);
    return 0;
  }
  const int pages = OnPreparePrinting(doc.card, qsos, messages, start);
  {
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Carteo"));
    writer.setResolution(kPdfDotsPerInch);
    // No margins: the page's origin is the paper's top-left corner.
    writer.setPageLayout(
        QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    PaintCache cache;
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) writer.newPage();
      QPainterSurface surface(painter, kPdfDotsPerInch, cache);
      DrawPage(surface, doc.card, doc.LoadedWallpaper(), qsos, qsoStyle, page, start);
    }
  }
  if (!file.commit()) {
    if (error) *error = FileError(file);
    return 0;
  }
  return pages;
}

int ExportPng(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
              MessageSink& messages, const Paper& paper, const QString& prefix, QString* error,
              int start) {
  const int pages = OnPreparePrinting(doc.card, qsos, messages, start);
  PaintCache cache;
  QImage image(paper.Width() * kPngDotsPerInch / 100, paper.Height() * kPngDotsPerInch / 100,
               QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  // The pages replace the previous export all together or not at all, so a full disk never leaves
  // a mix of new and old pages. The encoded bytes are written by the core, which keeps the
  // system's reason for a failed write.
  AtomicFileSet files;
  std::string reason;
  const auto fail = [&](const QString& path) {
    if (error)
      *error = QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(reason));
    return 0;
  };
  for (int page = 1; page <= pages; ++page) {
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      QPainterSurface surface(painter, kPngDotsPerInch, cache);
      DrawPage(surface, doc.card, doc.LoadedWallpaper(), qsos, qsoStyle, page, start);
    }
    const QString path = PngPagePath(prefix, page);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
      reason = "the page could not be encoded";
      return fail(path);
    }
    if (!files.Add(QFile::encodeName(path).toStdString(),
                   std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                   &reason)) {
      return fail(path);
    }
  }
  if (!files.Commit(&reason)) return fail(QFile::decodeName(files.failedPath().c_str()));
  return pages;
}

}  // namespace carteo
