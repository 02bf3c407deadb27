#pragma once

// One-shot timers on the frame clock. Due timers fire in due-time order,
// ties in creation order. A timer made inside a timer callback never fires
// in the same pass, even with delay 0: it waits for a later frame.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/clock/frame_clock.h"

namespace platform {

using TimerId = std::uint64_t;  // 0 is never a timer

class TimerQueue {
 public:
  explicit TimerQueue(const FrameClock& clock) : clock_(clock) {}

  TimerId performWithDelay(double milliseconds, std::function<void()> callback);
  // True when the timer was still pending (its callback will not run).
  bool cancel(TimerId id);
  bool pending(TimerId id) const { return dueOf_.contains(id); }
  std::size_t size() const { return dueOf_.size(); }

  // Fires every timer due by the clock's current time.
  void fireDue();

 private:
  using Key = std::pair<std::int64_t, TimerId>;  // due time, then creation order

  const FrameClock& clock_;
  TimerId nextId_ = 1;
  std::map<Key, std::function<void()>> queue_;
  std::unordered_map<TimerId, std::int64_t> dueOf_;
};

}  // namespace platform
