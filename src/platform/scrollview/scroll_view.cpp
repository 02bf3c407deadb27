#include "platform/scrollview/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/touch/touch_dispatcher.h"

namespace platform {
namespace {

constexpr double kGlideMilliseconds = 400;
constexpr double kGlideReach = 150;  // ms of the release speed the glide covers
constexpr double kMinGlideSpeed = 0.05;  // units per ms
constexpr double kStillMilliseconds = 100;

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

double ScrollView::clamped(double x) const {
  const double lowest = std::min(0.0, width_ - scrollWidth_);
  return std::clamp(x, lowest, 0.0);
}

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
      dragStartContentX_ = content_.x();
      lastX_ = event.x;
      lastTime_ = event.timeMilliseconds;
      velocity_ = 0;
      return false;
    case TouchPhase::Moved:
      if (!dragging_ && std::abs(event.x - event.xStart) <= TouchDispatcher::kTapSlop) {
        return false;
      }
      dragging_ = true;
      content_.setX(clamped(dragStartContentX_ + event.x - event.xStart));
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
        glide(fresh ? velocity_ : 0);
      }
      return false;
  }
  return false;
}

void ScrollView::glide(double velocity) {
  if (std::abs(velocity) < kMinGlideSpeed) {
    return;
  }
  TweenOptions options;
  options.time = kGlideMilliseconds;
  options.easing = Easing::OutSine;
  options.tag = kTweenTag;
  tweens_.to(content_, TweenTargets().x(clamped(content_.x() + velocity * kGlideReach)), std::move(options));
}

}  // namespace platform
