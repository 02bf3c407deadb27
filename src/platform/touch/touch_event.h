#pragma once

// Touch and tap events as listeners receive them. Coordinates are stage
// (design) units.

#include "platform/display/display_object.h"

namespace platform {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

using TouchId = int;

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  double x = 0;
  double y = 0;
  double xStart = 0;  // where this touch began
  double yStart = 0;
  TouchId id = 0;
  DisplayObject target;  // the object whose listener is called
  double timeMilliseconds = 0;
};

struct TapEvent {
  double x = 0;
  double y = 0;
  int numTaps = 1;
  DisplayObject target;
};

// A touch as an input device reports it, before hit-testing.
struct RawTouch {
  TouchPhase phase = TouchPhase::Began;
  double x = 0;
  double y = 0;
  TouchId id = 0;
};

}  // namespace platform
