#include "render/paint_cache.h"

#include <QByteArray>
#include <QRawFont>
#include <QTextLayout>
#include <QTextLine>
#include <algorithm>
#include <string>

#include "model/dib.h"

namespace carteo {

namespace {
// Qt keeps font metrics in 1/64 pixel, so at this size they are exact to about 1/10,000 of the
// cell; larger sizes only make FreeType slower (1000 pixels took twice the time of a whole PDF
// export).
constexpr int kReferencePixels = 200;

// Texts kept per font; past that the kept ones are dropped, so a long session that edits many
// texts doesn't keep them all.
constexpr std::size_t kKeptTexts = 4096;

template <typename Map>
typename Map::mapped_type& Kept(Map& map, std::string_view text, bool* found) {
  if (auto it = map.find(text); it != map.end()) {
    *found = true;
    return it->second;
  }
  if (map.size() >= kKeptTexts) map.clear();
  *found = false;
  return map.try_emplace(std::string(text)).first->second;
}

// The surface's texts are UTF-8.
QString Unicode(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool HasControl(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.category() == QChar::Other_Control; });
}

QFont MakeFont(const FontSpec& spec) {
  QFont font;
  if (!spec.face.empty()) font.setFamily(Unicode(spec.face));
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

qreal ResolvedFont::Width(std::string_view text) {
  bool found = false;
  qreal& width = Kept(widths_, text, &found);
  if (!found) width = metrics.horizontalAdvance(Unicode(text));
  return width;
}

ResolvedFont::Shaped& ResolvedFont::Shape(std::string_view text) {
  bool found = false;
  Shaped& shaped = Kept(shaped_, text, &found);
  if (found) return shaped;
  const QString unicode = Unicode(text);
  if (HasControl(unicode)) {
    shaped.unshaped = unicode;
    return shaped;
  }
  QTextLayout layout(unicode, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  shaped.runs = layout.glyphRuns();
  shaped.y = metrics.ascent() - line.ascent();
  return shaped;
}

void ResolvedFont::Draw(QPainter& painter, std::string_view text) {
  const Shaped& shaped = Shape(text);
  if (!shaped.unshaped.isEmpty()) {
    painter.setFont(font);
    painter.drawText(QPointF(0, metrics.ascent()), shaped.unshaped);
    return;
  }
  for (const QGlyphRun& run : shaped.runs) painter.drawGlyphRun(QPointF(0, shaped.y), run);
}

bool ResolvedFont::DrawScaled(QPainter& painter, QPointF at, std::string_view text) {
  Shaped& shaped = Shape(text);
  if (!shaped.unshaped.isEmpty()) return false;
  if (shaped.scaled.isEmpty()) {
    for (QGlyphRun run : shaped.runs) {
      QRawFont raw = run.rawFont();
      raw.setPixelSize(raw.pixelSize() * scale);
      run.setRawFont(raw);
      QList<QPointF> positions = run.positions();
      for (QPointF& p : positions) p = (p + QPointF(0, shaped.y)) * scale;
      run.setPositions(positions);
      shaped.scaled.push_back(run);
    }
  }
  for (const QGlyphRun& run : shaped.scaled) painter.drawGlyphRun(at, run);
  return true;
}

ResolvedFont& PaintCache::Font(const FontSpec& spec) {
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
