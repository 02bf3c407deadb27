#pragma once

// Per-frame ("enterFrame") listeners, called once per frame in the order
// they were added. A listener added during a frame is first called on the
// next frame; one removed during a frame (by itself or another) is not
// called again after its removal.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

struct FrameEvent {
  std::int64_t frame = 0;
  double timeMilliseconds = 0;
};

using FrameListenerId = std::uint64_t;  // 0 is never a listener

class FrameListeners {
 public:
  FrameListenerId add(std::function<void(const FrameEvent&)> listener);
  bool remove(FrameListenerId id);
  bool contains(FrameListenerId id) const { return listeners_.contains(id); }
  std::size_t size() const { return listeners_.size(); }

  void dispatch(const FrameEvent& event);

 private:
  using Listener = std::shared_ptr<const std::function<void(const FrameEvent&)>>;
  FrameListenerId nextId_ = 1;
  std::map<FrameListenerId, Listener> listeners_;
};

}  // namespace platform
