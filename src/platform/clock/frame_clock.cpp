/*
 * Rounds to the nearest microsecond; the negated comparison also turns NaN into 0.
 */
#include "platform/clock/frame_clock.h"

#include <cmath>

namespace platform {

std::int64_t millisecondsToMicroseconds(double milliseconds) {
  if (!(milliseconds > 0)) {
    return 0;
  }
  return std::llround(milliseconds * 1000.0);
}

}  // namespace platform
