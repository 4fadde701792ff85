#pragma once
// The card view's magnification, in percent of the page's real size: the steps Zoom In and Zoom
// Out go through, and the size at which a whole page fits a window.

#include <span>

namespace carteo {

inline constexpr int kZoomActualSize = 100;

// From the smallest to the largest, 100 among them.
std::span<const int> ZoomSteps();
// The next step above `percent` (which need not be a step), or the largest step.
int ZoomIn(int percent);
// The next step below `percent`, or the smallest step.
int ZoomOut(int percent);
// The largest whole percent at which a page of `pageWidth` x `pageHeight` at 100 % fits into
// `areaWidth` x `areaHeight` (all in one unit), kept within the smallest and largest step.
int FitPageZoom(int pageWidth, int pageHeight, int areaWidth, int areaHeight);

}  // namespace carteo
