#include "platform/timer/frame_listeners.h"

namespace platform {

FrameListenerId FrameListeners::add(std::function<void(const FrameEvent&)> listener) {
  const FrameListenerId id = nextId_++;
  listeners_.emplace(id, std::make_shared<const std::function<void(const FrameEvent&)>>(std::move(listener)));
  return id;
}

bool FrameListeners::remove(FrameListenerId id) { return listeners_.erase(id) > 0; }

void FrameListeners::dispatch(const FrameEvent& event) {
  const FrameListenerId firstAddedDuringFrame = nextId_;
  // Walk by id so that additions and removals during a call are safe.
  for (auto at = listeners_.begin(); at != listeners_.end() && at->first < firstAddedDuringFrame;) {
    const FrameListenerId id = at->first;
    const Listener listener = at->second;  // stays valid if it removes itself
    if (*listener) {
      (*listener)(event);
    }
    at = listeners_.upper_bound(id);
  }
}

}  // namespace platform
