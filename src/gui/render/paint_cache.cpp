#include "render/paint_cache.h"

#include <QByteArray>
#include <algorithm>
#include <string>

#include "app/text_codec.h"
#include "model/dib.h"

namespace carteo {

namespace {
// Qt keeps font metrics in 1/64 pixel, so at this size they are exact to about 1/10,000 of the
// cell; larger sizes only make FreeType slower (1000 pixels took twice the time of a whole PDF
// export).
constexpr int kReferencePixels = 200;

QFont MakeFont(const FontSpec& spec) {
  QFont font;
  if (!spec.face.empty()) font.setFamily(FromCp1252(spec.face));
  // The family bits of the pitch-and-family byte steer the fallback when the face is missing.
  font.setStyleHint((spec.pitchAndFamily & 0xF0) == kFamilyRoman ? QFont::Serif : QFont::AnyStyle);
  font.setPixelSize(kReferencePixels);
  // 0 asks for the normal weight; Qt takes 1 to 1000 on the same scale.
  font.setWeight(static_cast<QFont::Weight>(spec.weight <= 0 ? 400 : std::min(spec.weight, 1000)));
  font.setItalic(spec.italic);
  // Text is measured and placed from the font's own metrics on every device: no hinting, and no
  // kerning, which a text written in one piece by the printer driver doesn't get either.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}

}  // namespace

ResolvedFont::ResolvedFont(const FontSpec& spec) : font(MakeFont(spec)), metrics(font) {
  const qreal cell = metrics.ascent() + metrics.descent();
  scale = cell > 0 ? CellHeight(spec) / cell : 0;
}

const ResolvedFont& PaintCache::Font(const FontSpec& spec) {
  for (const auto& [key, font] : fonts_) {
    if (key == spec) return *font;
  }
  return *fonts_.emplace_back(spec, std::make_unique<ResolvedFont>(spec)).second;
}

const QImage& PaintCache::Image(const Dib& dib) {
  auto it = std::find_if(images_.begin(), images_.end(),
                         [&](const DecodedDib& d) { return d.dib == &dib; });
  DecodedDib& entry = it != images_.end() ? *it : images_.emplace_back();
  entry.dib = &dib;
  if (entry.decoded && entry.generation == dib.Generation()) return entry.image;
  const std::string bytes = dib.FileBytes();
  QImage image = QImage::fromData(
      QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), "BMP");
  if (!image.isNull()) {
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
  }
  entry.decoded = true;
  entry.generation = dib.Generation();
  entry.image = std::move(image);
  return entry.image;
}

}  // namespace carteo
