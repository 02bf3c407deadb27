#pragma once

// How the 480 x 320 design space sits in a window. The area the app lays
// out (its "content area") contains the design space and keeps an aspect
// ratio between 4:3 and 19.5:9, the shapes the layouts are made for; it is
// scaled uniformly into the window, and whatever the window has beyond it
// is letterbox bars. The content area extends to negative coordinates on
// the sides where it is bigger than the design space.
//
// 19.5:9 (about 2.17:1) is the widest landscape shape of current phones;
// beyond it the side HUD and the menu would drift away from the cards.

#include <string>

#include "platform/display/geometry.h"

namespace platform {

struct Viewport {
  static constexpr double kDesignWidth = 480;
  static constexpr double kDesignHeight = 320;
  static constexpr double kNarrowestAspect = 4.0 / 3.0;
  static constexpr double kWidestAspect = 19.5 / 9.0;

  // Window pixels per design unit.
  double contentScale = 1;
  // The content area, in design units.
  double actualContentWidth = kDesignWidth;
  double actualContentHeight = kDesignHeight;
  // Design coordinates of the content area's top-left corner (<= 0).
  double screenOriginX = 0;
  double screenOriginY = 0;
  // The window, in pixels, and where the content area starts in it (the
  // widths of the left and top bars).
  int windowWidth = 480;
  int windowHeight = 320;
  double areaLeft = 0;
  double areaTop = 0;

  // The content area this window lays out, scaled to fill it.
  static Viewport fit(int windowWidth, int windowHeight);
  // A given content area (design units) scaled into the window.
  static Viewport fitArea(int windowWidth, int windowHeight, double areaWidth, double areaHeight);

  bool operator==(const Viewport&) const = default;
  // Both lay out the same content area (scale and bars may differ).
  bool sameArea(const Viewport& other) const;
  // "@2x" at a content scale of 2 or more, else "".
  std::string imageSuffix() const;
  Point windowToStage(Point pixels) const;
  Point stageToWindow(Point stage) const;
  // The content area in window pixels; outside it lie the bars.
  Rect areaInWindow() const;
};

}  // namespace platform
