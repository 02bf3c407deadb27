/*
 * Drives a scroll view on a headless platform by injecting touches, stepping the clock and reading
 * the content position back. The fixture shows 480 units of a 1480-wide content, so positions rest
 * between 0 and -(1480 - 480) = -1000. Drags and a new scroll width are checked at once, while
 * glides, springs and timed scrolls are checked after frames have run.
 */
#include "platform/scrollview/scroll_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/headless/headless.h"

namespace platform {
namespace {

class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() {
    ScrollViewOptions options;
    options.x = 240;
    options.y = 160;
    options.width = 480;
    options.height = 200;  // spans y 60..260
    options.scrollWidth = 1480;
    view = std::make_unique<ScrollView>(run.platform().stage(), run.platform().tweens(), options);
    // The view's top-left corner is at stage (240 - 480 / 2, 160 - 200 / 2) = (0, 60), which puts
    // content (100, 100) at stage (100, 160).
    card = run.platform().stage().newRect(view->content(), 100, 100, 80, 80);  // stage (100, 160)
    card.setTapListener([this](const TapEvent&) {
      ++taps;
      return true;
    });
    card.setTouchListener([this](const TouchEvent& event) {
      if (event.phase == TouchPhase::Cancelled) {
        ++cancels;
      }
      return true;
    });
  }

  double position() const { return view->getContentPosition().x; }

  // Declared before the view so that it is destroyed after it: the view keeps a reference to this
  // platform's tween manager.
  headless::Headless run;
  std::unique_ptr<ScrollView> view;
  DisplayObject card;
  int taps = 0;
  int cancels = 0;
};

TEST_F(ScrollViewTest, ShortTouchIsATapForTheContent) {
  run.drag(100, 160, 106, 160, 2);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(cancels, 0);
  EXPECT_DOUBLE_EQ(position(), 0);
}

TEST_F(ScrollViewTest, DragScrollsAndCancelsTheContentTouch) {
  run.touchDown(100, 160);
  run.touchMove(60, 160);
  run.touchMove(40, 160);
  // The travel counts from the touch-down, with no slop taken off: 40 - 100 = -60.
  EXPECT_DOUBLE_EQ(position(), -60);
  EXPECT_EQ(cancels, 1);
  run.touchMove(40, 160);  // hold still, then lift: no glide
  run.advanceFrames(4);
  run.touchUp(40, 160);
  run.advanceMs(600);
  EXPECT_DOUBLE_EQ(position(), -60);
  EXPECT_EQ(taps, 0);
}

// The content position at the end of each of the next frames.
std::vector<double> positionsOverFrames(headless::Headless& run, const ScrollView& view, int frames) {
  std::vector<double> seen;
  for (int i = 0; i < frames; ++i) {
    run.advanceFrames(1);
    seen.push_back(view.getContentPosition().x);
  }
  return seen;
}

TEST_F(ScrollViewTest, AReleaseGlidesOnSlowedByTheFrictionEachFrameUntilItStands) {
  run.drag(400, 160, 340, 160, 3);  // 20 units a frame, leftwards
  const double released = position();
  EXPECT_DOUBLE_EQ(released, -60);
  const std::vector<double> seen = positionsOverFrames(run, *view, 90);
  // Starts at 2 because a ratio needs two steps, that is three positions.
  for (std::size_t i = 2; i < 20; ++i) {
    const double step = seen[i] - seen[i - 1];
    const double before = seen[i - 1] - seen[i - 2];
    EXPECT_LT(step, 0);
    EXPECT_NEAR(step / before, ScrollView::kFriction, 1e-3) << "frame " << i;
  }
  // At 20 units a frame the glide adds about 20 * 0.9 / (1 - 0.9) = 180, ending near -240: well
  // past -160 and far from the end at -1000.
  EXPECT_LT(seen.back(), released - 100);
  EXPECT_GT(seen.back(), -1000);
  // Compares the last frame with the one 29 frames earlier, seen[89] with seen[60].
  EXPECT_DOUBLE_EQ(seen.back(), seen[seen.size() - 30]) << "the glide has ended";
}

TEST_F(ScrollViewTest, AGlideIntoAnEndOvershootsAndSpringsBack) {
  run.drag(400, 160, 100, 160, 3);  // 100 units a frame: far past the end
  const std::vector<double> seen = positionsOverFrames(run, *view, 90);
  EXPECT_LT(*std::min_element(seen.begin(), seen.end()), -1000);
  // The overshoot is bounded too: even this fast glide must stay within 41 units of the end.
  EXPECT_GT(*std::min_element(seen.begin(), seen.end()), -1000 - 41);
  EXPECT_DOUBLE_EQ(seen.back(), -1000);
  run.drag(100, 160, 400, 160, 3);  // and back to the start
  const std::vector<double> back = positionsOverFrames(run, *view, 90);
  EXPECT_GT(*std::max_element(back.begin(), back.end()), 0);
  EXPECT_DOUBLE_EQ(back.back(), 0);
}

TEST_F(ScrollViewTest, DraggingPastAnEndStretchesByHalfAndSpringsBackOnRelease) {
  run.touchDown(100, 160);
  run.touchMove(200, 160);
  run.touchMove(300, 160);
  // The finger went 200 past the start, and half of that shows.
  EXPECT_DOUBLE_EQ(position(), 100);
  run.touchUp(300, 160);
  run.advanceMs(500);
  EXPECT_DOUBLE_EQ(position(), 0);
  view->scrollToPosition(-1000, 0);
  run.advanceFrames(1);
  run.touchDown(300, 160);
  run.touchMove(200, 160);
  run.touchMove(250, 160);  // back a little, still past the end
  // The finger is 50 short of where it touched down, so the content lies 50 / 2 = 25 beyond -1000.
  // Moving back from -1050 undoes the stretch at the same half rate.
  EXPECT_DOUBLE_EQ(position(), -1025);
  run.advanceFrames(5);
  run.touchUp(250, 160);
  run.advanceMs(500);
  EXPECT_DOUBLE_EQ(position(), -1000);
}

TEST_F(ScrollViewTest, ATouchDuringASpringBackTakesTheContentWhereItStands) {
  run.drag(100, 160, 300, 160, 2);  // stretched to 100, springing back
  run.advanceFrames(2);
  const double caught = position();
  ASSERT_GT(caught, 0);
  run.touchDown(300, 160);
  run.touchMove(311, 160);
  // The finger moves 11 units, which shows as 5.5. The grab has to turn the stretched position
  // back into finger travel first, or halving it again would make the content jump.
  EXPECT_NEAR(position(), caught + 5.5, 1e-9) << "no jump when the finger takes a stretched content";
  run.touchUp(311, 160);
}

TEST_F(ScrollViewTest, ScrollToPositionAnimatesClampsAndCompletes) {
  bool done = false;
  view->scrollToPosition(-400, 300, [&done] { done = true; });
  run.advanceMs(150);
  EXPECT_LT(position(), 0);
  EXPECT_GT(position(), -400);
  // 150 + 200 = 350 ms, just past the 300 ms scroll.
  run.advanceMs(200);
  EXPECT_DOUBLE_EQ(position(), -400);
  EXPECT_TRUE(done);
  view->scrollToPosition(-5000, 0);
  run.advanceFrames(1);
  EXPECT_DOUBLE_EQ(position(), -1000);
  view->setScrollWidth(600);  // narrower content pulls the position back in range
  // The new end is -(600 - 480) = -120, and it applies without a frame being run.
  EXPECT_DOUBLE_EQ(position(), -120);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewAreNotScrolls) {
  run.drag(300, 20, 100, 20, 3);  // above the view
  EXPECT_DOUBLE_EQ(position(), 0);
}

TEST_F(ScrollViewTest, RemovalKillsTheContentAndItsTweens) {
  bool done = false;
  view->scrollToPosition(-400, 300, [&done] { done = true; });
  view->removeSelf();
  EXPECT_FALSE(card.alive());
  EXPECT_FALSE(view->alive());
  run.advanceMs(400);
  // 400 ms would have finished the 300 ms scroll, so removal drops the tween without calling its
  // completion.
  EXPECT_FALSE(done);
  run.drag(400, 160, 100, 160, 3);  // harmless
}

}  // namespace
}  // namespace platform
