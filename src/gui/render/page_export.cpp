#include "render/page_export.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

namespace {

// Page caches for the threads that draw PNG pages: a page takes one that no other page uses, so
// fonts are resolved and bitmaps decoded once per thread, not once per page.
class PaintCachePool {
 public:
  std::unique_ptr<PaintCache> Take() {
    const QMutexLocker lock(&mutex_);
    if (free_.empty()) return std::make_unique<PaintCache>();
    std::unique_ptr<PaintCache> cache = std::move(free_.back());
    free_.pop_back();
    return cache;
  }
  void Give(std::unique_ptr<PaintCache> cache) {
    const QMutexLocker lock(&mutex_);
    free_.push_back(std::move(cache));
  }

 private:
  QMutex mutex_;
  std::vector<std::unique_ptr<PaintCache>> free_;
};

// zlib's fastest level: a batch of pages is written several times faster for files about a
// quarter larger. Qt's PNG writer maps a quality q to the level (100 - q) * 9 / 91.
constexpr int kPngQuality = 80;

// Page `page` drawn and encoded as PNG; empty when it could not be encoded.
QByteArray EncodePngPage(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
                         const Paper& paper, int start, PaintCachePool& caches, int page) {
  QImage image(paper.Width() * kPngDotsPerInch / 100, paper.Height() * kPngDotsPerInch / 100,
               QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  image.fill(Qt::white);
  std::unique_ptr<PaintCache> cache = caches.Take();
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterSurface surface(painter, kPngDotsPerInch, *cache);
    DrawPage(surface, doc.card, doc.LoadedWallpaper(), qsos, qsoStyle, page, start);
  }
  caches.Give(std::move(cache));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG", kPngQuality)) return {};
  return bytes;
}

}  // namespace

int ExportPng(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
              MessageSink& messages, const Paper& paper, const QString& prefix, QString* error,
              int start) {
  const int pages = OnPreparePrinting(doc.card, qsos, messages, start);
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
  // Pages are drawn and encoded on every core, a few at a time for each, and written in order.
  PaintCachePool caches;
  const int step = 4 * std::max(1, QThread::idealThreadCount());
  for (int first = 1; first <= pages; first += step) {
    std::vector<int> numbers;
    for (int page = first; page <= pages && page < first + step; ++page) numbers.push_back(page);
    const QList<QByteArray> encoded = QtConcurrent::blockingMapped<QList<QByteArray>>(
        numbers,
        [&](int page) { return EncodePngPage(doc, qsos, qsoStyle, paper, start, caches, page); });
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const QString path = PngPagePath(prefix, numbers[i]);
      const QByteArray& bytes = encoded[static_cast<qsizetype>(i)];
      if (bytes.isEmpty()) {
        reason = "the page could not be encoded";
        return fail(path);
      }
      if (!files.Add(QFile::encodeName(path).toStdString(),
                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     &reason)) {
        return fail(path);
      }
    }
  }
  if (!files.Commit(&reason)) return fail(QFile::decodeName(files.failedPath().c_str()));
  return pages;
}

}  // namespace carteo
