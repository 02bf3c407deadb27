#pragma once

// Delivers touches to display objects.
//
// Without focus, every phase of a touch goes to the topmost visible object
// under the point that has a touch listener; a listener returning false
// lets it pass to the next one beneath. setFocus() sends every later phase
// of that touch to one object wherever the finger is (until released, the
// touch ends, or the object is removed). A press and release that stays
// within kTapSlop units of where it began also makes a tap, delivered the
// same way to tap listeners at the release point.
//
// A group may carry an interceptor (see setInterceptor): it sees every
// phase of touches inside its clip rectangle (or bounds) before its
// children, and may claim the touch; the object that had it then gets a
// cancelled phase, no tap follows, and the rest of the touch goes to the
// interceptor. A touch whose focus is held by an object is not offered to
// interceptors. Only the interceptors that lie above every listening object
// outside them where the touch begins may see it, for the whole touch: a
// popup's backdrop (or anything else that listens) shields the scroll views
// beneath it, drags included.

#include <functional>
#include <map>
#include <vector>

#include "platform/clock/frame_clock.h"
#include "platform/display/stage.h"
#include "platform/touch/touch_event.h"

namespace platform {

// Returns true to claim the touch (honoured while it begins or moves).
using TouchInterceptor = std::function<bool(const TouchEvent&)>;

class TouchDispatcher {
 public:
  static constexpr double kTapSlop = 10;

  TouchDispatcher(const Stage& stage, const FrameClock& clock) : stage_(stage), clock_(clock) {}

  void dispatch(const RawTouch& touch);

  // Focus for the touch being delivered (or, outside delivery, the latest
  // touch). A null handle releases it.
  void setFocus(DisplayObject object);
  void setFocus(DisplayObject object, TouchId id);
  DisplayObject focus(TouchId id) const;

  static void setInterceptor(DisplayObject group, TouchInterceptor interceptor);

 private:
  struct Track {
    double xStart = 0;
    double yStart = 0;
    bool tapPossible = true;
    DisplayObject focus;
    bool focusIsInterceptor = false;
    DisplayObject owner;  // the last object that consumed a phase
    std::vector<DisplayObject> interceptors;  // those the touch may reach, topmost first
  };

  TouchEvent eventFor(const RawTouch& touch, const Track& track) const;
  bool deliverToFocus(Track& track, TouchEvent event);
  bool intercept(Track& track, const TouchEvent& event);
  void deliverByHit(Track& track, TouchEvent event);
  void deliverTap(const RawTouch& touch);

  const Stage& stage_;
  const FrameClock& clock_;
  std::map<TouchId, Track> tracks_;
  TouchId current_ = 0;
};

}  // namespace platform
