#include "platform/sdl/frame_pacer.h"

#include <algorithm>

#include "platform/clock/frame_clock.h"

namespace platform::sdl {

std::int64_t FramePacer::framesDueBy(std::int64_t nowMicroseconds) const {
  const std::int64_t elapsed = std::max<std::int64_t>(0, nowMicroseconds - start_);
  return elapsed * FrameClock::kFramesPerSecond / 1'000'000;
}

int FramePacer::takeDueFrames(std::int64_t nowMicroseconds) {
  const std::int64_t due = framesDueBy(nowMicroseconds);
  if (due <= framesTaken_) {
    return 0;
  }
  // A longer backlog is dropped: the frames skipped never run.
  framesTaken_ = std::max(framesTaken_, due - kMaxCatchUpFrames);
  const auto frames = static_cast<int>(due - framesTaken_);
  framesTaken_ = due;
  return frames;
}

std::int64_t FramePacer::microsecondsUntilNextFrame(std::int64_t nowMicroseconds) const {
  // Frame k is due at the first microsecond t with t * 30 / 1e6 >= k.
  const std::int64_t next = framesTaken_ + 1;
  const std::int64_t dueAt =
      start_ + (next * 1'000'000 + FrameClock::kFramesPerSecond - 1) / FrameClock::kFramesPerSecond;
  return std::max<std::int64_t>(0, dueAt - nowMicroseconds);
}

std::int64_t FramePacer::millisecondsToSleep(std::int64_t nowMicroseconds) const {
  return (microsecondsUntilNextFrame(nowMicroseconds) + 999) / 1000;
}

}  // namespace platform::sdl
