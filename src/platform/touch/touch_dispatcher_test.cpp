/*
 * Drives the touch dispatcher through a headless platform and checks who receives which phase.
 * Most tests place overlapping objects, simulate presses, drags or taps, and compare the shared
 * log of "name:phase" entries, so both the recipients and their order are verified. Objects made
 * later lie on top, which makes creation order part of each scenario.
 */
#include "platform/touch/touch_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace platform {
namespace {

// Holds the platform and the log that the listeners write to. The listeners capture the fixture by
// pointer, and the name and consume flag by value, so they outlive the square() call that made
// them.
class TouchTest : public ::testing::Test {
 protected:
  // A 100x100 square centred at (x, y) that logs its touches and consumes
  // them when `consume` is set.
  DisplayObject square(const std::string& name, double x, double y, bool consume = true,
                       DisplayObject parent = {}) {
    DisplayObject object = stage().newRect(parent, x, y, 100, 100);
    object.setName(name);
    object.setTouchListener([this, name, consume](const TouchEvent& event) {
      log.push_back(name + ":" + phaseName(event.phase));
      return consume;
    });
    return object;
  }

  static std::string phaseName(TouchPhase phase) {
    switch (phase) {
      case TouchPhase::Began: return "began";
      case TouchPhase::Moved: return "moved";
      case TouchPhase::Ended: return "ended";
      case TouchPhase::Cancelled: return "cancelled";
    }
    return "";
  }

  Stage& stage() { return run.platform().stage(); }

  headless::Headless run;
  std::vector<std::string> log;
};

TEST_F(TouchTest, TopmostListenerConsumesAndFalsePassesDown) {
  square("bottom", 100, 100);
  square("middle", 100, 100, false);
  stage().newRect({}, 100, 100, 100, 100);  // no listener: the touch goes beneath
  run.touchDown(100, 100);
  run.touchUp(100, 100);
  // The release repeats the whole sequence because no focus was set: consuming the beginning does
  // not bind later phases to "bottom", and "middle" is asked again.
  EXPECT_EQ(log, (std::vector<std::string>{"middle:began", "bottom:began", "middle:ended", "bottom:ended"}));
}

TEST_F(TouchTest, HiddenObjectsAndHiddenGroupsGetNothing) {
  square("visible", 100, 100);
  DisplayObject hidden = square("hidden", 100, 100);
  hidden.setVisible(false);
  DisplayObject group = stage().newGroup();
  square("inHiddenGroup", 100, 100, true, group);
  group.setVisible(false);
  DisplayObject faint = square("faint", 300, 100);
  faint.setAlpha(0);  // alpha does not matter
  run.tap(100, 100);
  run.tap(300, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"visible:began", "visible:ended", "faint:began", "faint:ended"}));
}

TEST_F(TouchTest, MaskedGroupsAreHitOnlyInsideTheirClip) {
  DisplayObject group = stage().newGroup();
  group.setClip({0, 0, 120, 200});
  square("clipped", 150, 100, true, group);  // spans 100..200, visible 100..120
  // Both taps are within the square, but 160 is past the clip's right edge at 120, so only the
  // first is logged.
  run.tap(110, 100);
  run.tap(160, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"clipped:began", "clipped:ended"}));
}

TEST_F(TouchTest, FocusSendsEveryLaterPhaseToTheHolder) {
  DisplayObject button = stage().newRect({}, 100, 100, 50, 50);
  square("other", 300, 100);
  std::vector<TouchEvent> seen;
  button.setTouchListener([this, &seen](const TouchEvent& event) {
    seen.push_back(event);
    if (event.phase == TouchPhase::Began) {
      run.platform().touch().setFocus(event.target);
    } else if (event.phase == TouchPhase::Ended) {
      run.platform().touch().setFocus({});
    }
    return true;
  });
  run.touchDown(100, 100);
  // The move lands on "other", which consumes touches, so the empty log below shows that focus
  // overrides the hit test.
  run.touchMove(300, 100);
  run.touchUp(300, 100);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
  EXPECT_DOUBLE_EQ(seen[2].x, 300);
  EXPECT_DOUBLE_EQ(seen[2].xStart, 100);
  EXPECT_TRUE(log.empty());
  // Released: the next touch is hit-tested again.
  run.tap(300, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"other:began", "other:ended"}));
}

// Focus is set and its holder removed within the same callback. The next move finds the holder
// dead and falls through to the object beneath, which therefore receives a move without having
// seen the beginning.
TEST_F(TouchTest, RemovingTheFocusHolderReleasesFocus) {
  square("beneath", 100, 100);
  DisplayObject top = stage().newRect({}, 100, 100, 50, 50);
  top.setTouchListener([this](const TouchEvent& event) {
    log.push_back("top:" + phaseName(event.phase));
    run.platform().touch().setFocus(event.target);
    DisplayObject(event.target).removeSelf();  // removal inside its own listener
    return true;
  });
  run.touchDown(100, 100);
  EXPECT_FALSE(top.alive());
  run.touchMove(102, 100);
  run.touchUp(102, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"top:began", "beneath:moved", "beneath:ended"}));
}

// Both objects are in the candidate list before the first listener runs. The lower one is skipped
// because it is checked again just before its turn.
TEST_F(TouchTest, ListenerRemovingTheObjectBeneathStopsItsDelivery) {
  DisplayObject beneath = square("beneath", 100, 100);
  DisplayObject top = stage().newRect({}, 100, 100, 50, 50);
  top.setTouchListener([beneath](const TouchEvent&) mutable {
    beneath.removeSelf();
    return false;
  });
  run.touchDown(100, 100);
  EXPECT_TRUE(log.empty());
}

// One drag from (100, 100) to the end point, and whether it should count as a tap.
struct TapCase {
  double endX;
  double endY;
  bool tapped;
};

TEST_F(TouchTest, ReleaseNearTheStartMakesATap) {
  // The limit is per axis and inclusive: (110, 110) is about 14 units away diagonally but only 10
  // on each axis, so it is a tap. 111 and 89 are both 11 away and fail.
  const TapCase cases[] = {{100, 100, true}, {110, 110, true}, {111, 100, false}, {100, 89, false}};
  for (const TapCase& c : cases) {
    headless::Headless fresh;
    // The target spans 0..200 on both axes, so each release point is still on it and the distance
    // alone decides the result.
    DisplayObject target = fresh.platform().stage().newRect({}, 100, 100, 200, 200);
    int taps = 0;
    target.setTapListener([&taps](const TapEvent& event) {
      taps += event.numTaps;
      return true;
    });
    fresh.drag(100, 100, c.endX, c.endY, 2);
    EXPECT_EQ(taps, c.tapped ? 1 : 0) << c.endX << "," << c.endY;
  }
}

// A tap listener returning false hands the tap to the next one beneath, like touch listeners do.
TEST_F(TouchTest, TapsPassThroughObjectsThatDoNotConsume) {
  std::vector<std::string> taps;
  DisplayObject low = stage().newRect({}, 100, 100, 100, 100);
  low.setTapListener([&taps](const TapEvent&) {
    taps.push_back("low");
    return true;
  });
  DisplayObject high = stage().newRect({}, 100, 100, 100, 100);
  high.setTapListener([&taps](const TapEvent&) {
    taps.push_back("high");
    return false;
  });
  run.tap(100, 100);
  EXPECT_EQ(taps, (std::vector<std::string>{"high", "low"}));
}

TEST_F(TouchTest, RotatedObjectsAreHitInsideTheirTurnedBox) {
  DisplayObject bar = square("bar", 200, 200);
  bar.setSize(100, 10);
  // The turn makes the 100x10 bar cover 195..205 across and 150..250 down, so (200, 240) is inside
  // and (240, 200) is not.
  bar.setRotation(90);
  run.tap(240, 200);  // inside the unturned box only
  run.tap(200, 240);
  EXPECT_EQ(log, (std::vector<std::string>{"bar:began", "bar:ended"}));
}

// A group that claims every touch that moves sideways, as a scroll view does.
DisplayObject claimingGroup(Stage& stage, std::vector<std::string>& log) {
  DisplayObject group = stage.newGroup();
  group.setClip({0, 0, 400, 200});
  // Shared, since the dispatcher copies the interceptor before each call. A flag stored by value
  // would change in the copy and be lost.
  auto claimed = std::make_shared<bool>(false);
  TouchDispatcher::setInterceptor(group, [&log, claimed](const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) *claimed = false;
    const bool claim = event.phase == TouchPhase::Moved && std::abs(event.x - event.xStart) > 10;
    // Logged once per touch, although the interceptor keeps receiving moves through focus after
    // its claim and returns true for them as well.
    if (claim && !*claimed) log.push_back("group:claims");
    *claimed = *claimed || claim;
    return claim;
  });
  return group;
}

// The child is inside the group, so it does not shield it. The child gets the beginning, loses the
// touch to the claim and sees no phase after the cancellation, not even the release.
TEST_F(TouchTest, AnInterceptorClaimsDragsThatBeginOnItsContent) {
  DisplayObject group = claimingGroup(stage(), log);
  square("child", 100, 100, true, group);
  run.drag(100, 100, 200, 100, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"child:began", "group:claims", "child:cancelled"}));
}

TEST_F(TouchTest, AListeningObjectAboveShieldsTheInterceptorForTheWholeTouch) {
  DisplayObject group = claimingGroup(stage(), log);
  square("child", 100, 100, true, group);
  square("backdrop", 200, 100);       // a layer above the group, spanning 150..250
  square("passer", 320, 100, false);  // listens, but lets the touch through
  const auto claims = [this] { return std::count(log.begin(), log.end(), "group:claims"); };
  run.drag(200, 100, 60, 100, 4);  // starts on the backdrop, ends over the child
  EXPECT_EQ(claims(), 0);
  EXPECT_EQ(log.back(), "child:ended") << "once off the backdrop, the touch goes to what lies under it";
  // The passer spans 270..370, over the group's clip. It returns false, yet it still shields the
  // group: listening is what counts, not consuming.
  run.drag(320, 100, 60, 100, 4);
  EXPECT_EQ(claims(), 0);
  // At x = 100 neither the backdrop nor the passer is under the point, so the group is eligible.
  // The count is over the whole log, so 1 means that this drag made the sole claim.
  run.drag(100, 100, 60, 100, 4);  // starts on the child: the group may take it
  EXPECT_EQ(claims(), 1);
  EXPECT_EQ(log.back(), "child:cancelled");
}

}  // namespace
}  // namespace platform
