#pragma once

// The one clock of a run. Time advances only in whole frames of 1/30 s:
// frame n starts at floor(n * 1,000,000 / 30) microseconds, so the fraction
// of a millisecond never drifts. Nothing in the platform reads wall time;
// the SDL loop runs as many whole frames as wall time allows, tests run them
// on demand.

#include <cstdint>

namespace platform {

class FrameClock {
 public:
  static constexpr int kFramesPerSecond = 30;

  std::int64_t frame() const { return frame_; }
  std::int64_t nowMicroseconds() const { return microsecondsAt(frame_); }
  double nowMilliseconds() const { return static_cast<double>(nowMicroseconds()) / 1000.0; }
  void advanceFrame() { ++frame_; }

  static std::int64_t microsecondsAt(std::int64_t frame) { return frame * 1'000'000 / kFramesPerSecond; }

 private:
  std::int64_t frame_ = 0;
};

// Milliseconds (fractions allowed) as whole microseconds; negative is 0.
std::int64_t millisecondsToMicroseconds(double milliseconds);

}  // namespace platform
