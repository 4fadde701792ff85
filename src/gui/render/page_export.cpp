#include "render/page_export.h"

#include <QBuffer>
#include <QFile>
#include <QFuture>
#include <QImage>
#include <QMutex>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/atomic_file.h"
#include "formats/pdf_join.h"
#include "render/page_composer.h"
#include "render/paint_cache.h"
#include "render/png_writer.h"
#include "render/qpainter_surface.h"

namespace carteo {

namespace {
constexpr int kPdfDotsPerInch = 1200;
constexpr int kPngDotsPerInch = 100;
constexpr int kDotsPerMeter = 3937;  // 100 per inch

}  // namespace

std::string_view BytesOf(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString WriteError(const QString& path, const std::string& reason) {
  return QStringLiteral("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(reason));
}

bool WriteExport(const QString& path, std::string_view bytes, QString* error) {
  std::string reason;
  if (WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes, &reason)) return true;
  if (error) *error = WriteError(path, reason);
  return false;
}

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

namespace {

// Each writer embeds the fonts of its pages once more, so a run of pages is worth a writer of its
// own only when it is this long.
constexpr int kMinPdfPagesPerPart = 8;

int PdfParts(int pages, int parts) {
  if (parts > 0) return std::clamp(parts, 1, std::max(1, pages));
  return std::clamp(pages / kMinPdfPagesPerPart, 1, std::max(1, QThread::idealThreadCount()));
}

// Pages `first` to `last` drawn by one PDF writer into `device`.
void WritePdf(QIODevice* device, const CardDocument& doc, const QsoList& qsos,
              const TextStyle& qsoStyle, const Paper& paper, int start, int first, int last) {
  QPdfWriter writer(device);
  writer.setCreator(QStringLiteral("Carteo"));
  writer.setResolution(kPdfDotsPerInch);
  // No margins: the page's origin is the paper's top-left corner.
  writer.setPageLayout(
      QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter painter(&writer);
  // Fonts and shaped texts belong to the thread that made them, so each writer has its own.
  PaintCache cache;
  for (int page = first; page <= last; ++page) {
    if (page > first) writer.newPage();
    QPainterSurface surface(painter, kPdfDotsPerInch, cache);
    DrawPage(surface, doc.card, ResourcesOf(doc), qsos, qsoStyle, page, start);
  }
}

// The pages drawn in `parts` runs, each by a writer of its own on a thread of its own (Qt
// compresses every page as it is finished, most of a PDF's cost), and joined into one file; none
// when the writers' files could not be joined.
std::optional<std::string> WritePdfInParts(const CardDocument& doc, const QsoList& qsos,
                                           const TextStyle& qsoStyle, const Paper& paper, int start,
                                           int pages, int parts) {
  std::vector<QByteArray> files(static_cast<std::size_t>(parts));
  const auto draw = [&](int part) {
    QBuffer buffer(&files[static_cast<std::size_t>(part)]);
    buffer.open(QIODevice::WriteOnly);
    WritePdf(&buffer, doc, qsos, qsoStyle, paper, start, 1 + pages * part / parts,
             pages * (part + 1) / parts);
  };
  std::vector<QFuture<void>> others;
  for (int part = 1; part < parts; ++part) others.push_back(QtConcurrent::run(draw, part));
  draw(0);
  for (QFuture<void>& other : others) other.waitForFinished();
  std::vector<std::string_view> views;
  for (const QByteArray& file : files) {
    views.emplace_back(file.constData(), static_cast<std::size_t>(file.size()));
  }
  return JoinPdfs(views);
}

}  // namespace

int ExportPdf(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
              MessageSink& messages, const Paper& paper, const QString& path, QString* error,
              int start, int parts) {
  const int pages = OnPreparePrinting(doc.card, qsos, messages, start);
  parts = PdfParts(pages, parts);
  const std::optional<std::string> joined =
      parts > 1 ? WritePdfInParts(doc, qsos, qsoStyle, paper, start, pages, parts) : std::nullopt;
  QByteArray single;
  if (!joined) {
    // One writer draws every page, also when the runs' files could not be joined.
    QBuffer buffer(&single);
    buffer.open(QIODevice::WriteOnly);
    WritePdf(&buffer, doc, qsos, qsoStyle, paper, start, 1, pages);
  }
  // The whole file is written by the core, which checks every write, the flush to the disk and the
  // rename, so a full disk leaves the previous file (or none), never a cut one.
  return WriteExport(path, joined ? std::string_view(*joined) : BytesOf(single), error) ? pages : 0;
}

namespace {

// Page caches for the threads that draw PNG pages, one for each: a cache holds glyphs of its
// thread's own font engines, which Qt keeps per thread, and fonts are resolved, texts shaped and
// bitmaps decoded once per thread, not once per page.
class PaintCachePool {
 public:
  PaintCache& ForThisThread() {
    const QMutexLocker lock(&mutex_);
    std::unique_ptr<PaintCache>& cache = caches_[QThread::currentThread()];
    if (!cache) cache = std::make_unique<PaintCache>();
    return *cache;
  }

 private:
  QMutex mutex_;
  std::map<QThread*, std::unique_ptr<PaintCache>> caches_;
};

// Page `page` drawn and encoded as PNG; empty when it could not be encoded.
QByteArray EncodePngPage(const CardDocument& doc, const QsoList& qsos, const TextStyle& qsoStyle,
                         const Paper& paper, int start, PaintCachePool& caches, int page) {
  QImage image(paper.Width() * kPngDotsPerInch / 100, paper.Height() * kPngDotsPerInch / 100,
               QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterSurface surface(painter, kPngDotsPerInch, caches.ForThisThread());
    DrawPage(surface, doc.card, ResourcesOf(doc), qsos, qsoStyle, page, start);
  }
  return EncodeOpaquePng(image);
}

// A batch of pages being drawn and encoded; cancelled and waited for when left.
struct PagesInFlight {
  explicit PagesInFlight(QFuture<QByteArray> batch) : pages(std::move(batch)) {}
  PagesInFlight(const PagesInFlight&) = delete;
  PagesInFlight& operator=(const PagesInFlight&) = delete;
  ~PagesInFlight() {
    pages.cancel();
    pages.waitForFinished();
  }
  QFuture<QByteArray> pages;
};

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
    if (error) *error = WriteError(path, reason);
    return 0;
  };
  // Pages are drawn and encoded on every core, a few at a time for each, while the batch before
  // them is written, in order.
  PaintCachePool caches;
  const int step = 4 * std::max(1, QThread::idealThreadCount());
  const auto encode = [&](int first) {
    QList<int> numbers;
    for (int page = first; page <= pages && page < first + step; ++page) numbers.push_back(page);
    return QtConcurrent::mapped(std::move(numbers), [&](int page) {
      return EncodePngPage(doc, qsos, qsoStyle, paper, start, caches, page);
    });
  };
  // Declared after what the pages are drawn from, so that a failed write waits here for the
  // pages still being drawn before those go.
  PagesInFlight next{encode(1)};
  for (int first = 1; first <= pages; first += step) {
    const QList<QByteArray> encoded = next.pages.results();
    if (first + step <= pages) next.pages = encode(first + step);
    for (qsizetype i = 0; i < encoded.size(); ++i) {
      const QString path = PngPagePath(prefix, first + static_cast<int>(i));
      const QByteArray& bytes = encoded[i];
      if (bytes.isEmpty()) {
        reason = "the page could not be encoded";
        return fail(path);
      }
      if (!files.Add(QFile::encodeName(path).toStdString(), BytesOf(bytes), &reason)) {
        return fail(path);
      }
    }
  }
  if (!files.Commit(&reason)) return fail(QFile::decodeName(files.failedPath().c_str()));
  return pages;
}

}  // namespace carteo
