/*
 * Works out which part of the design space a window shows, and converts points between the two.
 * fit chooses the content area from the window's shape, and fitArea scales and centres it; the
 * conversions then use the scale, origin and bars stored there.
 */
#include "platform/render/viewport.h"

#include <algorithm>
#include <cmath>

namespace platform {

Viewport Viewport::fit(int windowWidth, int windowHeight) {
  // Sizes below 1 count as 1, so a collapsed window cannot cause a division by zero.
  const double aspect = static_cast<double>(std::max(1, windowWidth)) / std::max(1, windowHeight);
  const double kept = std::clamp(aspect, kNarrowestAspect, kWidestAspect);
  const double designAspect = kDesignWidth / kDesignHeight;
  // The content area grows from the design space in one direction only.
  const double areaWidth = kept >= designAspect ? kDesignHeight * kept : kDesignWidth;
  // An 800 x 800 window has aspect 1, kept at 4:3, which gives an area of 480 x 360.
  const double areaHeight = kept >= designAspect ? kDesignHeight : kDesignWidth / kept;
  return fitArea(windowWidth, windowHeight, areaWidth, areaHeight);
}

// Both area sizes must be above zero, since the scale divides by them.
Viewport Viewport::fitArea(int windowWidth, int windowHeight, double areaWidth, double areaHeight) {
  Viewport viewport;
  viewport.windowWidth = std::max(1, windowWidth);
  viewport.windowHeight = std::max(1, windowHeight);
  viewport.actualContentWidth = areaWidth;
  viewport.actualContentHeight = areaHeight;
  // The smaller ratio lets the whole area fit: for 800 x 800, the lesser of 1.67 and 2.22.
  viewport.contentScale = std::min(viewport.windowWidth / areaWidth, viewport.windowHeight / areaHeight);
  viewport.screenOriginX = (kDesignWidth - areaWidth) / 2;
  // Centres the design space in the area: (320 - 360) / 2 = -20.
  viewport.screenOriginY = (kDesignHeight - areaHeight) / 2;
  viewport.areaLeft = (viewport.windowWidth - areaWidth * viewport.contentScale) / 2;
  viewport.areaTop = (viewport.windowHeight - areaHeight * viewport.contentScale) / 2;
  return viewport;
}

bool Viewport::sameArea(const Viewport& other) const {
  constexpr double kTolerance = 1e-6;
  return std::abs(actualContentWidth - other.actualContentWidth) < kTolerance &&
         std::abs(actualContentHeight - other.actualContentHeight) < kTolerance;
}

std::string Viewport::imageSuffix() const { return contentScale >= 2 ? "@2x" : ""; }

Point Viewport::windowToStage(Point pixels) const {
  // The bar comes off before scaling because it is in pixels; the origin is added after, in design
  // units.
  return {(pixels.x - areaLeft) / contentScale + screenOriginX, (pixels.y - areaTop) / contentScale + screenOriginY};
}

Point Viewport::stageToWindow(Point stage) const {
  return {(stage.x - screenOriginX) * contentScale + areaLeft, (stage.y - screenOriginY) * contentScale + areaTop};
}

Rect Viewport::areaInWindow() const {
  return {areaLeft, areaTop, actualContentWidth * contentScale, actualContentHeight * contentScale};
}

}  // namespace platform
