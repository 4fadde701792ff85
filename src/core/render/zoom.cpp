#include "render/zoom.h"

#include <algorithm>
#include <iterator>

namespace carteo {

namespace {
constexpr int kSteps[] = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400};
}  // namespace

std::span<const int> ZoomSteps() {
  return kSteps;
}

int ZoomIn(int percent) {
  for (int step : kSteps) {
    if (step > percent) return step;
  }
  return kSteps[std::size(kSteps) - 1];
}

int ZoomOut(int percent) {
  for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it) {
    if (*it < percent) return *it;
  }
  return kSteps[0];
}

int FitPageZoom(int pageWidth, int pageHeight, int areaWidth, int areaHeight) {
  if (pageWidth <= 0 || pageHeight <= 0) return kZoomActualSize;
  // Rounded down, so the page drawn at that size is never wider or taller than the area.
  const long long across = std::max(areaWidth, 0) * 100LL / pageWidth;
  const long long down = std::max(areaHeight, 0) * 100LL / pageHeight;
  return static_cast<int>(
      std::clamp<long long>(std::min(across, down), kSteps[0], kSteps[std::size(kSteps) - 1]));
}

}  // namespace carteo
