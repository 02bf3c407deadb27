/*
 * Each position goes through two steps, first to drawable pixels and then through the viewport to
 * design units. The entry point sorts events by type into a mouse path and a finger path, and both
 * remember the touches in progress. A move or release therefore counts only after a press that was
 * seen, and cancelling empties the same records. The window geometry has to be current before
 * events are mapped, since both steps depend on it.
 */
#include "platform/sdl/input_mapper.h"

#include <SDL.h>

namespace platform::sdl {

void InputMapper::setGeometry(const WindowGeometry& geometry) {
  // This replaces a viewport given through setViewport, so an app with its own content area has to
  // set that again afterwards.
  geometry_ = geometry;
  viewport_ = Viewport::fit(geometry.pixelWidth, geometry.pixelHeight);
}

Point InputMapper::fromWindowPoints(double x, double y) const {
  // With 960 pixels on 480 points kx is 2, so x = 120 points becomes pixel 240. A width of zero or
  // less gives a factor of 1 instead of a division by zero.
  const double kx = geometry_.windowWidth > 0 ? static_cast<double>(geometry_.pixelWidth) / geometry_.windowWidth : 1;
  const double ky =
      geometry_.windowHeight > 0 ? static_cast<double>(geometry_.pixelHeight) / geometry_.windowHeight : 1;
  return viewport_.windowToStage({x * kx, y * ky});
}

Point InputMapper::fromWindowFraction(double x, double y) const {
  return viewport_.windowToStage({x * geometry_.pixelWidth, y * geometry_.pixelHeight});
}

std::vector<RawTouch> InputMapper::map(const SDL_Event& event) {
  std::optional<RawTouch> touch;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      touch = mapMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      touch = mapFinger(event);
      break;
    default:
      break;
  }
  return touch ? std::vector<RawTouch>{*touch} : std::vector<RawTouch>{};
}

std::optional<RawTouch> InputMapper::mapMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    // An empty mouseDownAt_ means the button is up, so plain hovering makes no touch.
    if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDownAt_) {
      return std::nullopt;
    }
    mouseDownAt_ = fromWindowPoints(event.motion.x, event.motion.y);
    return RawTouch{TouchPhase::Moved, mouseDownAt_->x, mouseDownAt_->y, kMouseTouch};
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
    return std::nullopt;
  }
  const Point at = fromWindowPoints(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    mouseDownAt_ = at;
    return RawTouch{TouchPhase::Began, at.x, at.y, kMouseTouch};
  }
  if (!mouseDownAt_) {
    return std::nullopt;  // the press happened outside the window or before a cancel
  }
  mouseDownAt_.reset();
  return RawTouch{TouchPhase::Ended, at.x, at.y, kMouseTouch};
}

std::optional<RawTouch> InputMapper::mapFinger(const SDL_Event& event) {
  const long long finger = event.tfinger.fingerId;
  const Point at = fromWindowFraction(static_cast<double>(event.tfinger.x), static_cast<double>(event.tfinger.y));
  const auto known = fingers_.find(finger);
  if (event.type == SDL_FINGERDOWN) {
    // The id comes from a counter and not from SDL, so a finger id that SDL uses again still
    // starts a touch with a new id.
    const RawTouch touch{TouchPhase::Began, at.x, at.y, nextFingerId_++};
    fingers_[finger] = touch;
    return touch;
  }
  if (known == fingers_.end()) {
    return std::nullopt;
  }
  RawTouch touch{event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, at.x, at.y, known->second.id};
  if (event.type == SDL_FINGERUP) {
    fingers_.erase(known);
  } else {
    // The stored position is what cancelAll reports if the finger is never lifted.
    known->second = touch;
  }
  return touch;
}

// The mouse comes first, then the fingers in order of their SDL ids, each at its last known
// position. Clearing the records makes a second call return nothing and a late release go
// unreported.
std::vector<RawTouch> InputMapper::cancelAll() {
  std::vector<RawTouch> cancelled;
  if (mouseDownAt_) {
    cancelled.push_back({TouchPhase::Cancelled, mouseDownAt_->x, mouseDownAt_->y, kMouseTouch});
    mouseDownAt_.reset();
  }
  for (const auto& [finger, last] : fingers_) {
    cancelled.push_back({TouchPhase::Cancelled, last.x, last.y, last.id});
  }
  fingers_.clear();
  return cancelled;
}

}  // namespace platform::sdl
