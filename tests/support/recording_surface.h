#pragma once
// A surface that keeps every drawing call with its coordinates, so layout is checked with numbers.
// Text is measured as half the font's cell height per character (of UTF-8).

#include <string>
#include <string_view>
#include <vector>

#include "base/text_encoding.h"
#include "render/surface.h"

namespace carteo {

struct DrawnCall {
  enum Kind { kFill, kLine, kRoundRect, kText, kDib, kMissingPicture };
  Kind kind = kFill;
  // kFill, kRoundRect: left, bottom, right, top. kLine: x1, y1, x2, y2. kText: x, y (cell's
  // top-left corner). kDib: x, y, width, height. kMissingPicture: left, top, right, bottom.
  int a = 0, b = 0, c = 0, d = 0;
  Colour color = Colour{0};  // fill colour, or the text colour in effect
  Pen pen;                   // kLine, kRoundRect
  int corner = 0;            // kRoundRect: corner ellipse width (and height, checked equal)
  FontSpec font;             // kText: the font in effect
  std::string text;
  const Dib* dib = nullptr;
};

class RecordingSurface : public Surface {
 public:
  static int CharWidth(const FontSpec& f) { return CellHeight(f) / 2; }

  void FillRect(int left, int bottom, int right, int top, Colour color) override {
    Add(DrawnCall::kFill, left, bottom, right, top).color = color;
  }
  void Line(int x1, int y1, int x2, int y2, const Pen& pen) override {
    Add(DrawnCall::kLine, x1, y1, x2, y2).pen = pen;
  }
  void RoundRect(int left, int top, int right, int bottom, int ew, int eh,
                 const Pen& pen) override {
    DrawnCall& c = Add(DrawnCall::kRoundRect, left, bottom, right, top);
    c.pen = pen;
    c.corner = ew == eh ? ew : -1;
  }
  void SetFont(const FontSpec& f) override { font = f; }
  void SetTextColor(Colour color) override { textColor = color; }
  void TextOut(int x, int y, std::string_view text) override {
    DrawnCall& c = Add(DrawnCall::kText, x, y, 0, 0);
    c.color = textColor;
    c.font = font;
    c.text = std::string(text);
  }
  int TextWidth(std::string_view text) override {
    return static_cast<int>(Utf8Length(text)) * CharWidth(font);
  }
  void DrawDib(const Dib& dib, int x, int y, int width, int height) override {
    Add(DrawnCall::kDib, x, y, width, height).dib = &dib;
  }
  void MissingPicture(int left, int top, int right, int bottom) override {
    Add(DrawnCall::kMissingPicture, left, top, right, bottom);
  }

  std::vector<DrawnCall> Of(DrawnCall::Kind kind) const {
    std::vector<DrawnCall> out;
    for (const DrawnCall& c : calls) {
      if (c.kind == kind) out.push_back(c);
    }
    return out;
  }
  // The text calls whose text is `text`.
  std::vector<DrawnCall> Texts(std::string_view text) const {
    std::vector<DrawnCall> out;
    for (const DrawnCall& c : calls) {
      if (c.kind == DrawnCall::kText && c.text == text) out.push_back(c);
    }
    return out;
  }

  std::vector<DrawnCall> calls;
  FontSpec font;
  Colour textColor = Colour{0};

 private:
  DrawnCall& Add(DrawnCall::Kind kind, int a, int b, int c, int d) {
    DrawnCall& call = calls.emplace_back();
    call.kind = kind;
    call.a = a, call.b = b, call.c = c, call.d = d;
    return call;
  }
};

}  // namespace carteo
