#pragma once

// Turns SDL mouse and finger events into the core's raw touches in design
// units. The window reports mouse positions in window points and fingers as
// fractions of the window, while drawing happens in drawable pixels (more
// of them on high-DPI screens), so both are brought to pixels first and
// then through the letterbox transform.
//
// The left mouse button is touch 0; each finger gets its own id from 1 up.
// Mouse events that SDL synthesises from fingers are ignored, so a finger
// is never delivered twice.

#include <map>
#include <optional>
#include <vector>

#include "platform/render/viewport.h"
#include "platform/touch/touch_event.h"

union SDL_Event;

namespace platform::sdl {

struct WindowGeometry {
  int windowWidth = 480;  // points
  int windowHeight = 320;
  int pixelWidth = 480;  // drawable pixels
  int pixelHeight = 320;
};

class InputMapper {
 public:
  static constexpr TouchId kMouseTouch = 0;

  // The window's size; until setViewport, the content area follows it.
  void setGeometry(const WindowGeometry& geometry);
  // The mapping in use when the app keeps a content area of its own.
  void setViewport(const Viewport& viewport) { viewport_ = viewport; }
  const Viewport& viewport() const { return viewport_; }

  // The touches an event makes, in order (usually one or none).
  std::vector<RawTouch> map(const SDL_Event& event);
  // Ends every touch in progress as cancelled (the window lost the focus).
  std::vector<RawTouch> cancelAll();

 private:
  std::optional<RawTouch> mapMouse(const SDL_Event& event);
  std::optional<RawTouch> mapFinger(const SDL_Event& event);
  Point fromWindowPoints(double x, double y) const;
  Point fromWindowFraction(double x, double y) const;

  WindowGeometry geometry_;
  Viewport viewport_ = Viewport::fit(480, 320);
  std::optional<Point> mouseDownAt_;  // last position while the button is down
  std::map<long long, RawTouch> fingers_;  // SDL finger id -> last touch
  TouchId nextFingerId_ = 1;
};

}  // namespace platform::sdl
