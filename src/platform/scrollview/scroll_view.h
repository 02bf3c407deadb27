#pragma once

// A horizontal scroll view: a masked group whose content the player drags
// sideways. A touch that moves no more than TouchDispatcher::kTapSlop stays
// with the content (its taps and touch listeners work as usual); a longer
// move becomes a drag that scrolls the content and cancels the content's
// touch. On release the content glides on at the drag's speed, slowed by
// kFriction every frame (a 30 fps frame, on the clock), until it nearly
// stands. Both ends bounce: a drag past an end moves the content by half
// the finger's travel beyond it, and a release there, or a glide that runs
// into an end, overshoots a little and springs back to the end.
//
// Content coordinates start at the view's top-left corner. The content
// position is the content's x offset: 0 at the start, down to
// -(scrollWidth - width) at the end; it rests in that range, and
// scrollToPosition and setScrollWidth clamp to it.

#include <functional>

#include "platform/display/stage.h"
#include "platform/touch/touch_event.h"
#include "platform/tween/tween_manager.h"

namespace platform {

struct ScrollViewOptions {
  double x = 240;  // centre on the stage (or in the parent)
  double y = 160;
  double width = 480;
  double height = 320;
  double scrollWidth = 480;
  DisplayObject parent;  // null: a new top-level layer
};

class ScrollView {
 public:
  static constexpr const char* kTweenTag = "scrollView";
  static constexpr double kFriction = 0.9;  // share of the speed kept from one frame to the next

  ScrollView(Stage& stage, TweenManager& tweens, const ScrollViewOptions& options);
  ~ScrollView();
  ScrollView(const ScrollView&) = delete;
  ScrollView& operator=(const ScrollView&) = delete;

  DisplayObject group() const { return group_; }
  DisplayObject content() const { return content_; }
  void insert(DisplayObject object) { content_.insert(std::move(object)); }

  void setScrollWidth(double scrollWidth);
  double scrollWidth() const { return scrollWidth_; }
  // Scrolls the content position to x (clamped) over time ms.
  void scrollToPosition(double x, double milliseconds, std::function<void()> onComplete = {});
  Point getContentPosition() const { return {content_.x(), content_.y()}; }

  // Removes the view and its content; the destructor does it too.
  void removeSelf();
  bool alive() const { return group_.alive(); }

 private:
  bool onTouch(const TouchEvent& event);
  double lowest() const;
  double clamped(double x) const;
  double stretched(double x) const;
  double unstretched(double x) const;
  void glide(double velocity);
  void bounce(double end, double velocity);
  void settle(double end, double milliseconds);

  TweenManager& tweens_;
  DisplayObject group_;
  DisplayObject content_;
  double width_;
  double scrollWidth_;

  bool dragging_ = false;
  double dragStartContentX_ = 0;
  double lastX_ = 0;
  double lastTime_ = 0;
  double velocity_ = 0;  // units per ms
};

}  // namespace platform
