/*
 * Keeps timers in a map sorted by due time and id, with a second map from id to due time so that
 * cancel can rebuild the key. Both maps must change together.
 */
#include "platform/timer/timer_queue.h"

namespace platform {

TimerId TimerQueue::performWithDelay(double milliseconds, std::function<void()> callback) {
  const TimerId id = nextId_++;
  const std::int64_t due = clock_.nowMicroseconds() + millisecondsToMicroseconds(milliseconds);
  queue_.emplace(Key{due, id}, std::move(callback));
  dueOf_.emplace(id, due);
  return id;
}

bool TimerQueue::cancel(TimerId id) {
  const auto found = dueOf_.find(id);
  if (found == dueOf_.end()) {
    return false;
  }
  queue_.erase(Key{found->second, id});
  dueOf_.erase(found);
  return true;
}

void TimerQueue::fireDue() {
  const std::int64_t now = clock_.nowMicroseconds();
  // Ids only grow, so an id from here on marks a timer made during this pass.
  const TimerId firstMadeDuringPass = nextId_;
  auto next = queue_.begin();
  while (next != queue_.end() && next->first.first <= now) {
    if (next->first.second >= firstMadeDuringPass) {
      ++next;  // made by a callback of this pass: a later frame fires it
      continue;
    }
    // Taken out before the call, so the callback finds its own timer no longer pending.
    std::function<void()> callback = std::move(next->second);
    dueOf_.erase(next->first.second);
    queue_.erase(next);
    if (callback) {
      callback();  // may add or cancel timers
    }
    // The callback may have changed the map, so the search starts over.
    next = queue_.begin();
  }
}

}  // namespace platform
