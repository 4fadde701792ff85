#include "app/frame_layout.h"

#include <algorithm>

namespace carteo {

namespace {
// One side of the window: what is wanted, less what the cascade takes, at least the minimum (or
// what is wanted, if less), and never more than the area.
int Side(int area, int wanted, int span, int minimum) {
  area = std::max(area, 0);
  const int side = std::max(std::min(wanted, area - span), std::min(minimum, wanted));
  return std::clamp(side, 0, area);
}
}  // namespace

FrameRect CascadeFrameRect(FrameSize area, FrameSize wanted, int index, int count, int step) {
  step = std::max(step, 1);
  const int span = std::max(count - 1, 0) * step;
  const int width = Side(area.width, wanted.width, span, kMinFrameSize.width);
  const int height = Side(area.height, wanted.height, span, kMinFrameSize.height);
  const int room = std::min(std::max(area.width, 0) - width, std::max(area.height, 0) - height);
  const int places = room / step + 1;
  const int offset = (std::max(index, 0) % places) * step;
  return FrameRect{offset, offset, width, height};
}

FrameRect NewFrameRect(FrameSize area, FrameSize wanted, int openCount, int step) {
  return CascadeFrameRect(area, wanted, openCount, openCount + 1, step);
}

std::string MainFrameTitle(std::string_view appTitle, std::string_view frameTitle, bool maximized) {
  std::string title(appTitle);
  if (frameTitle.empty()) return title;
  title += " - ";
  if (maximized) title += '[';
  title += frameTitle;
  if (maximized) title += ']';
  return title;
}

}  // namespace carteo
