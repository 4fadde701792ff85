#pragma once
// Where document windows go inside the main window's document area, and the main window's title.
// Sizes and positions are in pixels, relative to the document area's top-left corner.

#include <string>
#include <string_view>

namespace carteo {

struct FrameSize {
  int width = 0;
  int height = 0;
};

struct FrameRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const FrameRect&) const = default;
};

// Below this a window shows too little of its card to be of use, unless the area is smaller.
inline constexpr FrameSize kMinFrameSize{400, 300};

// Window `index` (from 0) of `count` windows cascaded down and to the right by `step` each: as much
// of `wanted` (the size that shows the whole page) as the area leaves once the `count` steps are
// taken, never below `kMinFrameSize`, and always inside the area. When the area has no room for
// another step the cascade starts again at the top-left corner.
FrameRect CascadeFrameRect(FrameSize area, FrameSize wanted, int index, int count, int step);

// A new window, opened while `openCount` others are open: the last of a cascade of all of them,
// so it is one step further down and to the right than the one before and wholly in view.
FrameRect NewFrameRect(FrameSize area, FrameSize wanted, int openCount, int step);

// The main window's title: the application title, and " - " and the active document window's
// title when there is one; a maximised document window's title is shown in brackets, as that
// window has no title bar of its own then.
std::string MainFrameTitle(std::string_view appTitle, std::string_view frameTitle, bool maximized);

}  // namespace carteo
