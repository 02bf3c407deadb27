#pragma once

// Value animation ("tweens") on the frame clock.
//
// A tween moves some properties of a display object to target values (or
// by offsets, with delta) over a duration, after a delay, with an easing.
// Start values are taken when the delay has passed. Rules:
// - cancel (one, by tag, by object, or all) runs onCancel only, never
//   onComplete;
// - tweens of a removed object are dropped silently: no callback at all;
// - callbacks (value setters included) may start or cancel tweens, their
//   own among them, and remove objects;
// - drop ends a tween without any callback, for an owner that goes away;
// - a tween started during a step is first advanced on the next step, so a
//   tween of duration 0 completes on the next step.
// Plain numbers owned by the caller are animated through a setter; give
// them an owner object to have them dropped with it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/frame_clock.h"
#include "platform/display/display_object.h"
#include "platform/tween/easing.h"

namespace platform {

using TweenId = std::uint64_t;  // 0 is never a tween

// The properties to animate, e.g. TweenTargets().x(120).alpha(0).
class TweenTargets {
 public:
  TweenTargets& x(double value) { return with(Property::X, value); }
  TweenTargets& y(double value) { return with(Property::Y, value); }
  TweenTargets& width(double value) { return with(Property::Width, value); }
  TweenTargets& height(double value) { return with(Property::Height, value); }
  TweenTargets& xScale(double value) { return with(Property::XScale, value); }
  TweenTargets& yScale(double value) { return with(Property::YScale, value); }
  TweenTargets& rotation(double value) { return with(Property::Rotation, value); }
  TweenTargets& alpha(double value) { return with(Property::Alpha, value); }
  TweenTargets& with(Property property, double value);

  const std::vector<std::pair<Property, double>>& goals() const { return goals_; }

 private:
  std::vector<std::pair<Property, double>> goals_;
};

struct TweenOptions {
  double time = 500;  // ms
  double delay = 0;   // ms
  Easing easing = Easing::Linear;
  bool delta = false;  // targets are offsets from the start values
  std::string tag;
  std::function<void()> onComplete;
  std::function<void()> onCancel;
};

class TweenManager {
 public:
  explicit TweenManager(const FrameClock& clock) : clock_(clock) {}

  TweenId to(DisplayObject object, const TweenTargets& targets, TweenOptions options);
  // Animates a number from `from` to `to` through `setter`.
  TweenId value(DisplayObject owner, double from, double to, std::function<void(double)> setter,
                TweenOptions options);

  void cancel(TweenId id);
  void cancelTag(const std::string& tag);
  void cancelObject(const DisplayObject& object);
  void cancelAll();
  void drop(TweenId id) { tweens_.erase(id); }

  bool running(TweenId id) const { return tweens_.contains(id); }
  std::size_t size() const { return tweens_.size(); }

  // Advances every tween to the clock's current time.
  void step();

 private:
  struct Channel {
    Property property;
    double goal;
    double start = 0;
    double end = 0;
  };
  struct Tween {
    DisplayObject object;  // null handle for an ownerless value tween
    std::vector<Channel> channels;
    // Value tweens. Shared, so that a setter that ends its own tween
    // finishes its call on a live function.
    std::shared_ptr<const std::function<void(double)>> setter;
    double from = 0;
    double to = 0;
    std::int64_t createdAt = 0;
    bool started = false;
    TweenOptions options;
  };

  TweenId add(Tween tween);
  bool orphaned(const Tween& tween) const;
  void begin(Tween& tween);
  void apply(Tween& tween, double eased);
  template <typename Predicate>
  void cancelWhere(Predicate predicate);

  const FrameClock& clock_;
  TweenId nextId_ = 1;
  std::map<TweenId, Tween> tweens_;
};

}  // namespace platform
