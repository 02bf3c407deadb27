#include "platform/scrollview/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/touch/touch_dispatcher.h"

namespace platform {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / FrameClock::kFramesPerSecond;
constexpr double kStopSpeed = 0.02;  // units per ms: slower than this, a glide ends
constexpr double kStillMilliseconds = 100;
constexpr double kStretch = 0.5;  // share of the finger's travel past an end that the content follows
constexpr double kBounceReach = 40;  // ms of the speed at an end that the overshoot covers
constexpr double kMaxBounce = 40;  // units
constexpr double kBounceOutMilliseconds = 150;
constexpr double kSpringBackMilliseconds = 350;

// With the speed kept at f per frame, a glide at speed v covers
// v * kGlideScale * (1 - f^(t / frame)) units in t ms.
const double kGlideScale = kFrameMilliseconds / -std::log(ScrollView::kFriction);

// Time for a glide to slow from `from` to `to` (same sign, |to| < |from|).
double slowingMilliseconds(double from, double to) {
  return kFrameMilliseconds * std::log(to / from) / std::log(ScrollView::kFriction);
}

}  // namespace

ScrollView::ScrollView(Stage& stage, TweenManager& tweens, const ScrollViewOptions& options)
    : tweens_(tweens), width_(options.width), scrollWidth_(options.scrollWidth) {
  group_ = stage.newGroup(options.parent);
  group_.setPosition(options.x - options.width / 2, options.y - options.height / 2);
  group_.setClip({0, 0, options.width, options.height});
  group_.setName("scrollView");
  content_ = stage.newGroup(group_);
  content_.setName("scrollViewContent");
  TouchDispatcher::setInterceptor(group_, [this](const TouchEvent& event) { return onTouch(event); });
}

ScrollView::~ScrollView() { removeSelf(); }

void ScrollView::removeSelf() {
  tweens_.cancelObject(content_);
  group_.removeSelf();
}

double ScrollView::lowest() const { return std::min(0.0, width_ - scrollWidth_); }

double ScrollView::clamped(double x) const { return std::clamp(x, lowest(), 0.0); }

// The content position for a finger position x beyond the range.
double ScrollView::stretched(double x) const { return clamped(x) + kStretch * (x - clamped(x)); }

double ScrollView::unstretched(double x) const { return clamped(x) + (x - clamped(x)) / kStretch; }

void ScrollView::setScrollWidth(double scrollWidth) {
  scrollWidth_ = scrollWidth;
  content_.setX(clamped(content_.x()));
}

void ScrollView::scrollToPosition(double x, double milliseconds, std::function<void()> onComplete) {
  tweens_.cancelObject(content_);
  TweenOptions options;
  options.time = milliseconds;
  options.tag = kTweenTag;
  options.onComplete = std::move(onComplete);
  tweens_.to(content_, TweenTargets().x(clamped(x)), std::move(options));
}

bool ScrollView::onTouch(const TouchEvent& event) {
  switch (event.phase) {
    case TouchPhase::Began:
      tweens_.cancelObject(content_);
      dragging_ = false;
      dragStartContentX_ = unstretched(content_.x());
      lastX_ = event.x;
      lastTime_ = event.timeMilliseconds;
      velocity_ = 0;
      return false;
    case TouchPhase::Moved:
      if (!dragging_ && std::abs(event.x - event.xStart) <= TouchDispatcher::kTapSlop) {
        return false;
      }
      dragging_ = true;
      content_.setX(stretched(dragStartContentX_ + event.x - event.xStart));
      if (event.timeMilliseconds > lastTime_) {
        velocity_ = (event.x - lastX_) / (event.timeMilliseconds - lastTime_);
        lastX_ = event.x;
        lastTime_ = event.timeMilliseconds;
      }
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      if (dragging_) {
        dragging_ = false;
        // A finger held still before lifting leaves no speed to glide on.
        const bool fresh = event.timeMilliseconds - lastTime_ <= kStillMilliseconds;
        if (content_.x() != clamped(content_.x())) {
          settle(clamped(content_.x()), kSpringBackMilliseconds);
        } else {
          glide(fresh ? velocity_ : 0);
        }
      }
      return false;
  }
  return false;
}

void ScrollView::glide(double velocity) {
  if (std::abs(velocity) < kStopSpeed) {
    return;
  }
  const double start = content_.x();
  const double end = velocity < 0 ? lowest() : 0.0;
  const double reach = velocity * kGlideScale;
  const double stopAt = start + reach * (1 - kStopSpeed / std::abs(velocity));
  // The share of the full reach at which the glide meets the end, if it does.
  const bool meetsEnd = velocity < 0 ? stopAt < end : stopAt > end;
  const double share = meetsEnd ? (end - start) / reach : 1 - kStopSpeed / std::abs(velocity);
  const double endSpeed = velocity * (1 - share);
  TweenOptions options;
  options.time = slowingMilliseconds(velocity, endSpeed);
  options.tag = kTweenTag;
  if (meetsEnd) {
    options.onComplete = [this, end, endSpeed] { bounce(end, endSpeed); };
  }
  platform::DisplayObject content = content_;
  tweens_.value(content_, 0, options.time, [content, start, velocity](double t) mutable {
    content.setX(start + velocity * kGlideScale * (1 - std::pow(ScrollView::kFriction, t / kFrameMilliseconds)));
  }, std::move(options));
}

// Runs on past the end for a moment, then springs back to it.
void ScrollView::bounce(double end, double velocity) {
  content_.setX(end);
  const double overshoot = std::clamp(velocity * kBounceReach, -kMaxBounce, kMaxBounce);
  TweenOptions options;
  options.time = kBounceOutMilliseconds;
  options.easing = Easing::OutSine;
  options.tag = kTweenTag;
  options.onComplete = [this, end] { settle(end, kSpringBackMilliseconds); };
  tweens_.to(content_, TweenTargets().x(end + overshoot), std::move(options));
}

void ScrollView::settle(double end, double milliseconds) {
  TweenOptions options;
  options.time = milliseconds;
  options.easing = Easing::OutSine;
  options.tag = kTweenTag;
  tweens_.to(content_, TweenTargets().x(end), std::move(options));
}

}  // namespace platform
