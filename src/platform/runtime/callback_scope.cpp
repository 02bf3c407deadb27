/*
 * Starts timers, tweens and frame listeners on behalf of an owner and notes their ids, so that
 * dropAll() or the destructor can end them together. The start methods pass the request on and
 * hand the returned id to keep(), which now and then sweeps out ids that are over. The three
 * service pointers are set together or stay null together; while they are null no id is ever kept,
 * so the clean-up loops have nothing to walk.
 */
#include "platform/runtime/callback_scope.h"

#include <algorithm>

#include "platform/runtime/platform.h"

namespace platform {

CallbackScope::CallbackScope(Platform* platform) {
  if (platform == nullptr) return;
  timers_ = &platform->timers();
  tweens_ = &platform->tweens();
  listeners_ = &platform->frameListeners();
}

CallbackScope::CallbackScope(TimerQueue& timers, TweenManager& tweens, FrameListeners& listeners)
    : timers_(&timers), tweens_(&tweens), listeners_(&listeners) {}

CallbackScope::~CallbackScope() { dropAll(); }

TimerId CallbackScope::performWithDelay(double milliseconds, std::function<void()> callback) {
  if (timers_ == nullptr) return 0;
  const TimerId id = timers_->performWithDelay(milliseconds, std::move(callback));
  keep(timerIds_, id);
  return id;
}

TweenId CallbackScope::to(DisplayObject object, const TweenTargets& targets, TweenOptions options) {
  if (tweens_ == nullptr) return 0;
  const TweenId id = tweens_->to(std::move(object), targets, std::move(options));
  // An id of 0 stands for no tween, so there is nothing to end later.
  if (id != 0) keep(tweenIds_, id);
  return id;
}

TweenId CallbackScope::value(DisplayObject owner, double from, double to, std::function<void(double)> setter,
                             TweenOptions options) {
  if (tweens_ == nullptr) return 0;
  const TweenId id = tweens_->value(std::move(owner), from, to, std::move(setter), std::move(options));
  keep(tweenIds_, id);
  return id;
}

FrameListenerId CallbackScope::addFrameListener(std::function<void(const FrameEvent&)> listener) {
  if (listeners_ == nullptr) return 0;
  const FrameListenerId id = listeners_->add(std::move(listener));
  keep(listenerIds_, id);
  return id;
}

void CallbackScope::removeFrameListener(FrameListenerId id) {
  if (listeners_ == nullptr || id == 0) return;
  listeners_->remove(id);
  std::erase(listenerIds_, id);
}

// Tweens are dropped, not cancelled, which keeps their onCancel steps from running. The lists may
// still hold ids that have ended since the last sweep. The scope can start new callbacks
// afterwards, with the sweep limit back at its first value.
void CallbackScope::dropAll() {
  for (const TimerId id : timerIds_) timers_->cancel(id);
  for (const TweenId id : tweenIds_) tweens_->drop(id);
  for (const FrameListenerId id : listenerIds_) listeners_->remove(id);
  timerIds_.clear();
  tweenIds_.clear();
  listenerIds_.clear();
  forgetAbove_ = kFirstForget;
}

// Ids pile up as timers fire and tweens end: every so often the ones that
// are over are forgotten, so the lists stay as long as what still runs.
template <typename Id>
void CallbackScope::keep(std::vector<Id>& ids, Id id) {
  ids.push_back(id);
  // The first sweep comes with the 65th id. If 50 are still running the next waits until there are
  // more than 100; if 10 are, the limit stays at 64. Doubling keeps a scope with many live
  // callbacks from sweeping at each start.
  if (kept() > forgetAbove_) {
    forgetFinished();
    forgetAbove_ = std::max(kFirstForget, 2 * kept());
  }
}

std::size_t CallbackScope::kept() const { return timerIds_.size() + tweenIds_.size() + listenerIds_.size(); }

void CallbackScope::forgetFinished() {
  std::erase_if(timerIds_, [this](TimerId id) { return !timers_->pending(id); });
  std::erase_if(tweenIds_, [this](TweenId id) { return !tweens_->running(id); });
  std::erase_if(listenerIds_, [this](FrameListenerId id) { return !listeners_->contains(id); });
}

}  // namespace platform
