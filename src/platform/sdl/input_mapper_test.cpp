/*
 * These tests feed hand-built SDL events to a fresh mapper and check the touches that come back.
 * They cover the letterbox transform at several window shapes, a mouse drag from press to release,
 * fingers together with the mouse events SDL derives from them, and cancelling. Events go in as a
 * real session would send them, because the result of a move or release depends on the press
 * before it.
 */
#include "platform/sdl/input_mapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

// SDL_Event is a union, so the type decides which member the mapper reads. The defaults describe a
// left click of an ordinary mouse; tests override them for the right button or for
// SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  event.button.which = which;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// Here x and y are fractions of the window from 0 to 1, unlike the window points of the mouse
// helpers.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// One row holds a window geometry, the viewport expected from it, and one click with the design
// position where it should land.
struct LetterboxCase {
  WindowGeometry geometry;
  double scale;           // drawable pixels per design unit
  double originX;         // design x of the window's left edge
  double originY;
  double contentWidth;    // design units the window shows
  double contentHeight;
  const char* suffix;
  int clickX;             // a click in window points ...
  int clickY;
  double stageX;          // ... lands here in design units
  double stageY;
};

// In the 1280x640 row, scale 2 shows 640 design units across, 160 more than the 480 of the design,
// so 80 fall on each side and the left edge is at -80. In the 480x480 row the 360 units shown
// leave 120 pixels, a bar of 60 at the top, which is why the click at y = 60 meets the area's top
// edge.
TEST(InputMapper, LetterboxTransformAndClicksInDesignUnits) {
  const LetterboxCase cases[] = {
      {{480, 320, 480, 320}, 1, 0, 0, 480, 320, "", 240, 160, 240, 160},
      {{960, 640, 960, 640}, 2, 0, 0, 480, 320, "@2x", 10, 20, 5, 10},
      // Wider than 3:2: bars left and right, the left bar at negative x.
      {{1280, 640, 1280, 640}, 2, -80, 0, 640, 320, "@2x", 0, 0, -80, 0},
      // Taller than 4:3: a 4:3 area with bars above and below; a click on
      // the area's top edge lands 20 units above the design space.
      {{480, 480, 480, 480}, 1, 0, -20, 480, 360, "", 240, 60, 240, -20},
      // High-DPI: 480x320 points on 960x640 pixels picks "@2x"; a click
      // is still in points.
      {{480, 320, 960, 640}, 2, 0, 0, 480, 320, "@2x", 120, 80, 120, 80},
  };
  for (const LetterboxCase& c : cases) {
    InputMapper mapper;
    mapper.setGeometry(c.geometry);
    const Viewport& v = mapper.viewport();
    // All rows share the same checks, so a failure message needs the window size to tell which row
    // broke.
    SCOPED_TRACE(testing::Message() << c.geometry.windowWidth << "x" << c.geometry.windowHeight << " on "
                                    << c.geometry.pixelWidth << "x" << c.geometry.pixelHeight);
    EXPECT_DOUBLE_EQ(v.contentScale, c.scale);
    EXPECT_DOUBLE_EQ(v.screenOriginX, c.originX);
    EXPECT_DOUBLE_EQ(v.screenOriginY, c.originY);
    EXPECT_DOUBLE_EQ(v.actualContentWidth, c.contentWidth);
    EXPECT_DOUBLE_EQ(v.actualContentHeight, c.contentHeight);
    EXPECT_EQ(v.imageSuffix(), c.suffix);
    // A press is used because a motion without one would give no touch to check.
    const auto touches = mapper.map(mouseButton(SDL_MOUSEBUTTONDOWN, c.clickX, c.clickY));
    // This must stop the test on failure, since the next checks index the first element.
    ASSERT_EQ(touches.size(), 1U);
    EXPECT_DOUBLE_EQ(touches[0].x, c.stageX);
    EXPECT_DOUBLE_EQ(touches[0].y, c.stageY);
  }
}

TEST(InputMapper, LeftButtonDragIsOneTouch) {
  InputMapper mapper;
  mapper.setGeometry({960, 640, 960, 640});
  EXPECT_TRUE(mapper.map(mouseMotion(100, 100)).empty()) << "hovering is no touch";
  // The right button must also leave no press behind, or the later moves would count as a drag.
  EXPECT_TRUE(mapper.map(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, 0, SDL_BUTTON_RIGHT)).empty());

  const auto began = mapper.map(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
  const auto moved = mapper.map(mouseMotion(200, 120));
  const auto ended = mapper.map(mouseButton(SDL_MOUSEBUTTONUP, 300, 140));
  // One call returns at most one touch here, so a sum of 3 proves that none of the three vectors
  // is empty before they are indexed.
  ASSERT_EQ(began.size() + moved.size() + ended.size(), 3U);
  EXPECT_EQ(began[0].phase, TouchPhase::Began);
  EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
  // The scale is 2, so window x = 200 lands at 100, and the release at (300, 140) lands at (150,
  // 70).
  EXPECT_DOUBLE_EQ(moved[0].x, 100);
  EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
  EXPECT_DOUBLE_EQ(ended[0].x, 150);
  EXPECT_DOUBLE_EQ(ended[0].y, 70);
  EXPECT_TRUE(mapper.map(mouseButton(SDL_MOUSEBUTTONUP, 300, 140)).empty()) << "no second release";
}

TEST(InputMapper, FingersHaveTheirOwnIdsAndTheirMouseEchoIsIgnored) {
  InputMapper mapper;
  mapper.setGeometry({960, 640, 960, 640});
  const auto first = mapper.map(finger(SDL_FINGERDOWN, 77, 0.5F, 0.5F));
  const auto second = mapper.map(finger(SDL_FINGERDOWN, 78, 0.25F, 0.25F));
  ASSERT_EQ(first.size(), 1U);
  ASSERT_EQ(second.size(), 1U);
  EXPECT_NE(first[0].id, InputMapper::kMouseTouch);
  EXPECT_NE(first[0].id, second[0].id);
  // Half of 960 pixels is 480, which is 240 units at scale 2; a quarter of 640 is 160, which is 80
  // units. Both fractions are exact in a float, so the comparison can be strict.
  EXPECT_DOUBLE_EQ(first[0].x, 240);
  EXPECT_DOUBLE_EQ(second[0].y, 80);

  EXPECT_TRUE(mapper.map(mouseButton(SDL_MOUSEBUTTONDOWN, 480, 320, SDL_TOUCH_MOUSEID)).empty());
  EXPECT_TRUE(mapper.map(mouseMotion(490, 320, SDL_TOUCH_MOUSEID)).empty());

  // The first finger is lifted while the second is still down, so the id check shows that the
  // release finds its own press.
  const auto lifted = mapper.map(finger(SDL_FINGERUP, 77, 0.5F, 0.5F));
  ASSERT_EQ(lifted.size(), 1U);
  EXPECT_EQ(lifted[0].phase, TouchPhase::Ended);
  EXPECT_EQ(lifted[0].id, first[0].id);
  EXPECT_TRUE(mapper.map(finger(SDL_FINGERMOTION, 77, 0.6F, 0.5F)).empty()) << "a lifted finger is gone";
}

TEST(InputMapper, LosingTheFocusCancelsEveryTouchInProgress) {
  InputMapper mapper;
  mapper.setGeometry({480, 320, 480, 320});
  // The returned touches are dropped on purpose; only the presses remembered in the mapper matter
  // for the cancel.
  mapper.map(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  mapper.map(finger(SDL_FINGERDOWN, 5, 0.5F, 0.5F));
  const auto cancelled = mapper.cancelAll();
  ASSERT_EQ(cancelled.size(), 2U);
  EXPECT_EQ(cancelled[0].phase, TouchPhase::Cancelled);
  EXPECT_EQ(cancelled[1].phase, TouchPhase::Cancelled);
  // The release that arrives after the cancel must stay silent, or the same touch would end twice.
  EXPECT_TRUE(mapper.map(mouseButton(SDL_MOUSEBUTTONUP, 10, 10)).empty());
  EXPECT_TRUE(mapper.cancelAll().empty());
}

}  // namespace
}  // namespace platform::sdl
