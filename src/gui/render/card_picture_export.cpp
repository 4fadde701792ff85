/*
 * Writes one picture file for each card, and optionally one mail message for each card that has an
 * address, into a folder. PlanCardPictures splits the QSO list into card ranges. Each range is
 * drawn into an image, encoded within the size limit by EncodeCardPicture, and added with its mail
 * to an AtomicFileSet. The files are only written by the Commit at the end, after every card has
 * been added. All cards share one PaintCache.
 */
#include "render/card_picture_export.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <span>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "formats/mail_message.h"
#include "render/card_renderer.h"
#include "render/paint_cache.h"
#include "render/png_writer.h"
#include "render/qpainter_surface.h"

namespace carteo {

namespace {

// Parts of a message are base64 or quoted-printable, in which "=_" never occurs.
constexpr std::string_view kMailBoundary = "=_carteo_card_picture";

QImage DrawCardPicture(const CardDocument& doc, std::span<const QsoRecord> qsos,
                       const TextStyle& qsoStyle, int width, PaintCache& cache) {
  // CardPictureHeight derives the height from the width; the white fill shows wherever the card
  // draws nothing.
  QImage image(width, CardPictureHeight(width), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  // The scale grows in proportion to `width`, so a wider picture draws the same card larger rather
  // than showing more of it.
  QPainterSurface surface(painter, width * 100.0 / kCardWidth, cache);
  // The card's lower-left corner goes where its top-left corner lands on the picture's.
  CardRenderer(doc.card, ResourcesOf(doc), qsoStyle).DrawCard(surface, 0, -kCardHeight, qsos);
  return image;
}

std::string JpegBytes(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  writer.setOptimizedWrite(true);
  // A failed write returns an empty string, never partial bytes.
  if (!writer.write(image)) return {};
  return bytes.toStdString();
}

std::string ToStd(const QString& s) {
  // encodeName gives the local file-name encoding that the std::string paths of AtomicFileSet
  // take.
  return QFile::encodeName(s).toStdString();
}

}  // namespace

std::optional<CardPictureExport> ExportCardPictures(const CardDocument& doc, const QsoList& qsos,
                                                    const TextStyle& qsoStyle,
                                                    const CardPictureOptions& options,
                                                    const QString& dir, QString* error) {
  const auto fail = [&](const QString& why) -> std::optional<CardPictureExport> {
    if (error) *error = why;
    return std::nullopt;
  };
  // This is checked first, so an empty list fails before any folder is made.
  if (qsos.Count() == 0) return fail(QStringLiteral("The QSO list is empty: there are no cards."));
  const QDir folder(dir);
  // mkpath also makes any missing parent folders.
  if (!folder.exists() && !QDir().mkpath(dir)) {
    return fail(QStringLiteral("Cannot make the folder %1").arg(dir));
  }
  const std::vector<CardPicture> pictures = PlanCardPictures(doc.card, qsos);
  const QString extension = QString::fromLatin1(CardPictureExtension(options.format));
  // The date is taken once in UTC, so every mail in one export carries the same date.
  const std::string date = MailDate(QDateTime::currentDateTimeUtc()
                                        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                        .toStdString());
  const CardFieldSource source{doc.card, doc.countries};
  CardPictureExport result;
  AtomicFileSet files;
  std::string reason;
  PaintCache cache;
  for (const CardPicture& picture : pictures) {
    // Each card's QSOs are the slice from first up to end of the list, viewed without copying.
    const std::span<const QsoRecord> cardQsos(
        qsos.records + picture.first, static_cast<std::size_t>(picture.end - picture.first));
    const QString name = QString::fromUtf8(picture.name) + QLatin1Char('.') + extension;
    const QString path = folder.filePath(name);
    const QImage image = DrawCardPicture(doc, cardQsos, qsoStyle, options.width, cache);
    // The callback receives the quality that EncodeCardPicture asks for; only JPEG uses it. No
    // bytes means the picture cannot fit within kMaxCardPictureBytes.
    const std::optional<std::string> bytes = EncodeCardPicture(options.format, [&](int quality) {
      if (options.format == CardPictureFormat::kJpeg) return JpegBytes(image, quality);
      return EncodeOpaquePng(image).toStdString();
    });
    if (!bytes) {
      return fail(QStringLiteral("Cannot write %1: the picture can't be made within %2 KB; "
                                 "choose JPEG or a smaller width")
                      .arg(path)
                      .arg(kMaxCardPictureBytes / 1000));
    }
    if (!files.Add(ToStd(path), *bytes, &reason)) {
      return fail(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(reason)));
    }
    ++result.cards;
    // Without mail, only the picture counts. A card without an address is listed in withoutAddress
    // instead of getting a message.
    if (!options.eml) continue;
    if (picture.email.empty()) {
      result.withoutAddress.append(name);
      continue;
    }
    const MailMessage mail =
        CardMail(picture, cardQsos, source, name.toStdString(), options.format, *bytes, date);
    const QString mailPath =
        folder.filePath(QString::fromUtf8(picture.name) + QStringLiteral(".eml"));
    if (!files.Add(ToStd(mailPath), ComposeMail(mail, kMailBoundary), &reason)) {
      return fail(
          QStringLiteral("Cannot write %1: %2").arg(mailPath, QString::fromStdString(reason)));
    }
    ++result.mails;
  }
  // Until Commit, the files were only added to the set; a failed commit names the path where it
  // stopped.
  if (!files.Commit(&reason)) {
    return fail(
        QStringLiteral("Cannot write %1: %2")
            .arg(QFile::decodeName(files.failedPath().c_str()), QString::fromStdString(reason)));
  }
  return result;
}

}  // namespace carteo
