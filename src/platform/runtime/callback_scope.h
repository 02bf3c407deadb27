#pragma once

// The timers, tweens and frame listeners that one owner (the app, the table
// engine, a screen) starts. When the scope goes, all of them that are still
// pending go with it, without a call, cancel steps included: they would run
// on an owner that is being taken apart. Declare it as the owner's last
// member, so that it goes first, while everything its callbacks use exists.
//
// A scope without a platform (an owner made for display-less logic) starts
// nothing and returns id 0.

#include <functional>
#include <vector>

#include "platform/timer/frame_listeners.h"
#include "platform/timer/timer_queue.h"
#include "platform/tween/tween_manager.h"

namespace platform {

class Platform;

class CallbackScope {
 public:
  explicit CallbackScope(Platform* platform);
  CallbackScope(TimerQueue& timers, TweenManager& tweens, FrameListeners& listeners);
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;
  ~CallbackScope();

  TimerId performWithDelay(double milliseconds, std::function<void()> callback);
  TweenId to(DisplayObject object, const TweenTargets& targets, TweenOptions options);
  TweenId value(DisplayObject owner, double from, double to, std::function<void(double)> setter,
                TweenOptions options);
  FrameListenerId addFrameListener(std::function<void(const FrameEvent&)> listener);
  void removeFrameListener(FrameListenerId id);

  // Ends everything still pending, without calls.
  void dropAll();

 private:
  template <typename Id>
  void keep(std::vector<Id>& ids, Id id);
  void forgetFinished();
  std::size_t kept() const;

  TimerQueue* timers_ = nullptr;
  TweenManager* tweens_ = nullptr;
  FrameListeners* listeners_ = nullptr;
  std::vector<TimerId> timerIds_;
  std::vector<TweenId> tweenIds_;
  std::vector<FrameListenerId> listenerIds_;
  std::size_t forgetAbove_ = kFirstForget;
  static constexpr std::size_t kFirstForget = 64;
};

}  // namespace platform
