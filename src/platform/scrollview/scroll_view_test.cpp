#include "platform/scrollview/scroll_view.h"

#include <gtest/gtest.h>

#include <memory>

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
  EXPECT_DOUBLE_EQ(position(), -60);
  EXPECT_EQ(cancels, 1);
  run.touchMove(40, 160);  // hold still, then lift: no glide
  run.advanceFrames(4);
  run.touchUp(40, 160);
  run.advanceMs(600);
  EXPECT_DOUBLE_EQ(position(), -60);
  EXPECT_EQ(taps, 0);
}

TEST_F(ScrollViewTest, ReleaseWhileMovingGlidesOnWithinTheRange) {
  run.drag(400, 160, 100, 160, 3);  // 100 units a frame, leftwards
  const double released = position();
  EXPECT_DOUBLE_EQ(released, -300);
  run.advanceMs(500);
  EXPECT_LT(position(), released);
  EXPECT_GE(position(), -1000);
}

TEST_F(ScrollViewTest, DraggingIsClampedToTheScrollWidth) {
  run.drag(100, 160, 300, 160, 4);
  EXPECT_DOUBLE_EQ(position(), 0);
  run.drag(470, 160, 10, 160, 1);
  run.drag(470, 160, 10, 160, 1);
  run.drag(470, 160, 10, 160, 1);
  run.advanceMs(500);
  EXPECT_DOUBLE_EQ(position(), -1000);
}

TEST_F(ScrollViewTest, ScrollToPositionAnimatesClampsAndCompletes) {
  bool done = false;
  view->scrollToPosition(-400, 300, [&done] { done = true; });
  run.advanceMs(150);
  EXPECT_LT(position(), 0);
  EXPECT_GT(position(), -400);
  run.advanceMs(200);
  EXPECT_DOUBLE_EQ(position(), -400);
  EXPECT_TRUE(done);
  view->scrollToPosition(-5000, 0);
  run.advanceFrames(1);
  EXPECT_DOUBLE_EQ(position(), -1000);
  view->setScrollWidth(600);  // narrower content pulls the position back in range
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
  EXPECT_FALSE(done);
  run.drag(400, 160, 100, 160, 3);  // harmless
}

}  // namespace
}  // namespace platform
