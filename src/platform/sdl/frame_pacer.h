#pragma once

// Wall-time pacing of the main loop: frame n is due n/30 s after the start.
// Each loop iteration runs the frames that have come due; after a stall
// (a dragged window, a slow disk) only a few catch-up frames run and the
// rest of the backlog is dropped, so the app slows down for a moment
// instead of racing through seconds of animation. Times are microseconds
// from any monotonic source.

#include <cstdint>

namespace platform::sdl {

class FramePacer {
 public:
  static constexpr int kMaxCatchUpFrames = 4;

  explicit FramePacer(std::int64_t startMicroseconds) : start_(startMicroseconds) {}

  // Frames to run now (0..kMaxCatchUpFrames); they count as run.
  int takeDueFrames(std::int64_t nowMicroseconds);
  // Microseconds until the next frame is due (0 when one is due already).
  std::int64_t microsecondsUntilNextFrame(std::int64_t nowMicroseconds) const;
  // Whole milliseconds to sleep for it, rounded up: a wait cut down to 0 ms
  // would spin until the frame is due.
  std::int64_t millisecondsToSleep(std::int64_t nowMicroseconds) const;

 private:
  std::int64_t framesDueBy(std::int64_t nowMicroseconds) const;

  std::int64_t start_;
  std::int64_t framesTaken_ = 0;
};

}  // namespace platform::sdl
