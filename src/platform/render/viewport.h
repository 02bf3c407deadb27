#pragma once

// How the 480 x 320 design space sits in a window: scaled uniformly with
// letterbox bars. The stage is drawn in design units; the area a window
// actually shows (bars included) is bigger than the design space when the
// window's aspect differs, and extends to negative coordinates on the side
// with bars.

#include <string>

#include "platform/display/geometry.h"

namespace platform {

struct Viewport {
  static constexpr double kDesignWidth = 480;
  static constexpr double kDesignHeight = 320;

  // Window pixels per design unit.
  double contentScale = 1;
  // What the window shows, in design units (bars included).
  double actualContentWidth = kDesignWidth;
  double actualContentHeight = kDesignHeight;
  // Design coordinates of the window's top-left corner (<= 0).
  double screenOriginX = 0;
  double screenOriginY = 0;

  static Viewport fit(int windowWidth, int windowHeight);

  // "@2x" at a content scale of 2 or more, else "".
  std::string imageSuffix() const;
  Point windowToStage(Point pixels) const;
  Point stageToWindow(Point stage) const;
};

}  // namespace platform
