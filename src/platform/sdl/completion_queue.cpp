/*
 * Guards the list of ended channels and the per-channel halt flags with one mutex.
 */
#include "platform/sdl/completion_queue.h"

#include <algorithm>

namespace platform::sdl {

void CompletionQueue::reportEnded(int channel) {
  if (!valid(channel)) {
    return;
  }
  const std::lock_guard lock(mutex_);
  if (!halting_[static_cast<std::size_t>(channel)]) {
    ended_.push_back(channel);
  }
}

void CompletionQueue::beginHalt(int channel) {
  if (valid(channel)) {
    const std::lock_guard lock(mutex_);
    halting_[static_cast<std::size_t>(channel)] = true;
  }
}

void CompletionQueue::endHalt(int channel) {
  if (valid(channel)) {
    const std::lock_guard lock(mutex_);
    halting_[static_cast<std::size_t>(channel)] = false;
    // Runs under the lock that clears the flag, so no later end is erased by mistake.
    std::erase(ended_, channel);
  }
}

std::vector<int> CompletionQueue::take() {
  const std::lock_guard lock(mutex_);
  std::vector<int> ended;
  // Swapping empties the queue, so each end is handed out once.
  ended.swap(ended_);
  return ended;
}

}  // namespace platform::sdl
