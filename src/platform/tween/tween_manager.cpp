/*
 * Runs timed changes of object properties or plain numbers, advanced once per step() from the
 * frame clock. to() and value() build a Tween and add() stores it under a rising id, so the map's
 * order is creation order. step() lets begin() capture start values after the delay, then eases
 * and applies. Callbacks may alter the map at nearly any point, so the code holds ids across them
 * and looks entries up again.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>

namespace platform {
// Setting a property twice keeps one entry with the last value: x(1).x(5) animates x to 5.
TweenTargets& TweenTargets::with(Property property, double value) {
  for (auto& goal : goals_) {
    if (goal.first == property) {
      goal.second = value;
      return *this;
    }
  }
  goals_.emplace_back(property, value);
  return *this;
}

// Returns 0 for a dead or null object and stores nothing, so no callback will run.
TweenId TweenManager::to(DisplayObject object, const TweenTargets& targets, TweenOptions options) {
  if (!object.alive()) {
    return 0;
  }
  Tween tween;
  tween.object = std::move(object);
  for (const auto& [property, goal] : targets.goals()) {
    tween.channels.push_back(Channel{property, goal});
  }
  tween.options = std::move(options);
  return add(std::move(tween));
}

TweenId TweenManager::value(DisplayObject owner, double from, double to, std::function<void(double)> setter,
                            TweenOptions options) {
  Tween tween;
  tween.object = std::move(owner);
  tween.setter = std::make_shared<const std::function<void(double)>>(std::move(setter));
  tween.from = from;
  tween.to = to;
  tween.options = std::move(options);
  return add(std::move(tween));
}

TweenId TweenManager::add(Tween tween) {
  tween.createdAt = clock_.nowMicroseconds();
  const TweenId id = nextId_++;
  tweens_.emplace(id, std::move(tween));
  return id;
}

// A null handle means that the tween has no owner, which is different from an owner that has been
// removed.
bool TweenManager::orphaned(const Tween& tween) const { return !tween.object.isNull() && !tween.object.alive(); }

void TweenManager::begin(Tween& tween) {
  tween.started = true;
  for (Channel& channel : tween.channels) {
    channel.start = tween.object.get(channel.property);
    channel.end = tween.options.delta ? channel.start + channel.goal : channel.goal;
  }
}

void TweenManager::apply(Tween& tween, double eased) {
  if (tween.setter) {
    const auto setter = tween.setter;  // the call may end the tween
    if (*setter) (*setter)(tween.from + (tween.to - tween.from) * eased);
    return;
  }
  for (const Channel& channel : tween.channels) {
    tween.object.set(channel.property, channel.start + (channel.end - channel.start) * eased);
  }
}

void TweenManager::step() {
  const std::int64_t now = clock_.nowMicroseconds();
  // Ids only grow, so this bound keeps tweens started by callbacks out of the current pass.
  // Without it, a zero-length tween that starts another on completion could keep the loop going.
  const TweenId firstMadeDuringStep = nextId_;
  for (auto at = tweens_.begin(); at != tweens_.end() && at->first < firstMadeDuringStep;) {
    const TweenId id = at->first;
    Tween& tween = at->second;
    if (orphaned(tween)) {
      tweens_.erase(at);
      at = tweens_.upper_bound(id);
      continue;
    }
    // Microseconds to milliseconds, less the delay: created at 0 with a delay of 100, a step at
    // 150 ms gives 50. A negative result means still waiting.
    const double elapsed = static_cast<double>(now - tween.createdAt) / 1000.0 - tween.options.delay;
    if (elapsed >= 0) {
      if (!tween.started) {
        begin(tween);
      }
      // A duration of 0 or less jumps to the end instead of dividing by it.
      const double progress = tween.options.time > 0 ? std::min(1.0, elapsed / tween.options.time) : 1.0;
      apply(tween, ease(tween.options.easing, progress));
      at = tweens_.find(id);  // a value setter may have cancelled it
      if (at != tweens_.end() && progress >= 1) {
        // Taken out before the erase, which destroys the options, and called after it, so the
        // callback already sees this tween as not running.
        std::function<void()> onComplete = std::move(at->second.options.onComplete);
        tweens_.erase(at);
        if (onComplete) {
          onComplete();  // may change tweens_; continue from the id
        }
      }
    }
    at = tweens_.upper_bound(id);
  }
}

template <typename Predicate>
void TweenManager::cancelWhere(Predicate predicate) {
  // Ids are collected before anything is cancelled, because onCancel may change the map during the
  // walk. One that a callback has already ended is ignored by cancel().
  std::vector<TweenId> chosen;
  for (const auto& [id, tween] : tweens_) {
    if (predicate(tween)) {
      chosen.push_back(id);
    }
  }
  for (const TweenId id : chosen) {
    cancel(id);
  }
}

void TweenManager::cancel(TweenId id) {
  const auto found = tweens_.find(id);
  if (found == tweens_.end()) {
    return;
  }
  // Decided while the entry still exists. Cancelling a tween whose object is gone erases it
  // without calling onCancel.
  const bool silent = orphaned(found->second);
  std::function<void()> onCancel = std::move(found->second.options.onCancel);
  tweens_.erase(found);
  if (onCancel && !silent) {
    onCancel();
  }
}

void TweenManager::cancelTag(const std::string& tag) {
  cancelWhere([&](const Tween& tween) { return tween.options.tag == tag; });
}

void TweenManager::cancelObject(const DisplayObject& object) {
  // A null handle selects nothing, so it cannot sweep up the ownerless value tweens.
  cancelWhere([&](const Tween& tween) { return !object.isNull() && tween.object == object; });
}

void TweenManager::cancelAll() {
  cancelWhere([](const Tween&) { return true; });
}

}  // namespace platform
