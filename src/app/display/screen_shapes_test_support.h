#pragma once

// The window shapes the screens are laid out for (4:3 to 19.5:9), one
// beyond them that gets letterbox bars, and box checks for the tests that
// keep every control on screen and inside its frame at each of them.

#include <array>
#include <ostream>

#include "platform/display/display_object.h"
#include "platform/render/viewport.h"

namespace sol::testing {

struct WindowShape {
  const char* name;
  int windowWidth;
  int windowHeight;
  platform::Viewport viewport() const { return platform::Viewport::fit(windowWidth, windowHeight); }
};

inline constexpr std::array<WindowShape, 6> kWindowShapes{{
    {"4:3", 640, 480},
    {"10:7", 800, 560},
    {"3:2", 960, 640},
    {"16:9", 1136, 640},
    {"19.5:9", 1386, 640},
    {"wider than 19.5:9, with bars", 1600, 600},
}};

// The visible screen, in design units.
inline platform::Rect screenBox(const platform::Viewport& v) {
  return {v.screenOriginX, v.screenOriginY, v.actualContentWidth, v.actualContentHeight};
}

// An object's whole box on the stage, as laid out: unlike contentBounds, not
// narrowed by the clips of the groups it lies in. Objects are centred on
// their position and unturned.
inline platform::Rect laidOutBox(const platform::DisplayObject& object) {
  const platform::Point centre = object.localToContent({0, 0});
  const double w = object.contentWidth(), h = object.contentHeight();
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

// Within a hair, for edges that meet exactly.
inline bool inside(const platform::Rect& box, const platform::Rect& frame) {
  constexpr double kHair = 1e-9;
  return box.x >= frame.x - kHair && box.y >= frame.y - kHair && box.right() <= frame.right() + kHair &&
         box.bottom() <= frame.bottom() + kHair;
}

inline bool overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace sol::testing

namespace platform {
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}
}  // namespace platform
