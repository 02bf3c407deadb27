/*
 * Checks the easing curves at fixed points and the tween rules on a real frame clock and stage.
 * Each tween test starts tweens, advances the clock and steps the manager once per frame, then
 * compares property values and the log of completions and cancellations. The log's exact content
 * matters, because several rules are about callbacks that must not run.
 */
#include "platform/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display/stage.h"

namespace platform {
namespace {

struct EaseCase {
  Easing easing;
  double progress;
  double expected;
};

// At half progress the angle is an eighth of a turn, where sine and cosine both equal the square
// root of 0.5. The inputs 1.5 and -1 check the clamping at either end.
TEST(Easing, ValuesAtKeyPoints) {
  const double halfSine = std::sqrt(0.5);
  const EaseCase cases[] = {
      {Easing::Linear, 0.25, 0.25},          {Easing::InSine, 0, 0},
      {Easing::InSine, 0.5, 1 - halfSine},   {Easing::InSine, 1, 1},
      {Easing::OutSine, 0.5, halfSine},      {Easing::OutSine, 1, 1},
      {Easing::OutSine, 1.5, 1},             {Easing::Linear, -1, 0},
  };
  for (const EaseCase& c : cases) {
    EXPECT_NEAR(ease(c.easing, c.progress), c.expected, 1e-12);
  }
}

// The clock is declared before the manager, which keeps a reference to it. logged() also uses the
// name as the tag, so tests can cancel by it.
class TweenTest : public ::testing::Test {
 protected:
  // Runs frames until `milliseconds` have passed since the start.
  void runUntil(double milliseconds) {
    // Stops at the first frame at or past the given time, so the clock may overshoot it, as it
    // does for 150 in the first test.
    while (clock.nowMilliseconds() < milliseconds) {
      clock.advanceFrame();
      tweens.step();
    }
  }

  void stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock.advanceFrame();
      tweens.step();
    }
  }

  TweenOptions logged(const std::string& name, double time) {
    TweenOptions options;
    options.time = time;
    options.tag = name;
    options.onComplete = [this, name] { log.push_back(name + " complete"); };
    options.onCancel = [this, name] { log.push_back(name + " cancel"); };
    return options;
  }

  FrameClock clock;
  Stage stage;
  TweenManager tweens{clock};
  DisplayObject box = stage.newRect({}, 0, 0, 10, 10);
  std::vector<std::string> log;
};

TEST_F(TweenTest, MovesToTargetAfterTheDelay) {
  TweenOptions options = logged("move", 100);
  options.delay = 100;
  tweens.to(box, TweenTargets().x(100).alpha(0), std::move(options));
  runUntil(100);
  EXPECT_DOUBLE_EQ(box.x(), 0);
  runUntil(150);  // 50 of 100 ms in, at 166.7 ms: 66.7 %
  EXPECT_NEAR(box.x(), 66.6667, 1e-3);
  runUntil(200);
  EXPECT_DOUBLE_EQ(box.x(), 100);
  EXPECT_DOUBLE_EQ(box.alpha(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"move complete"}));
}

TEST_F(TweenTest, DeltaIsAddedToTheValueWhenTheTweenStarts) {
  TweenOptions options = logged("shake", 50);
  options.delta = true;
  options.delay = 40;
  tweens.to(box, TweenTargets().x(5), std::move(options));
  // The start value is read once the 40 ms delay has passed, so the offset applies to 20 and not
  // to the original 0: 20 + 5 = 25.
  box.setX(20);  // moved before the delay ends
  runUntil(100);
  EXPECT_DOUBLE_EQ(box.x(), 25);
}

// Creating the tween changes nothing by itself, even with no duration. The value and the callback
// both arrive with the step.
TEST_F(TweenTest, ZeroDurationCompletesOnTheNextStep) {
  tweens.to(box, TweenTargets().y(7), logged("now", 0));
  EXPECT_DOUBLE_EQ(box.y(), 0);
  stepFrames(1);
  EXPECT_DOUBLE_EQ(box.y(), 7);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, CancelRunsOnlyOnCancel) {
  DisplayObject other = stage.newRect({}, 0, 0, 1, 1);
  const TweenId one = tweens.to(box, TweenTargets().x(1), logged("one", 100));
  tweens.to(box, TweenTargets().x(1), logged("tagged", 100));
  tweens.to(other, TweenTargets().x(1), logged("other", 100));
  tweens.to(box, TweenTargets().y(1), logged("last", 100));
  tweens.cancel(one);
  tweens.cancelTag("tagged");
  tweens.cancelObject(other);
  tweens.cancel(one);  // twice: nothing more
  EXPECT_EQ(log, (std::vector<std::string>{"one cancel", "tagged cancel", "other cancel"}));
  tweens.cancelAll();
  EXPECT_EQ(log.back(), "last cancel");
  // Running past the 100 ms duration shows that no cancelled tween completes later: the log stays
  // at four cancel entries.
  runUntil(200);
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweenTest, TweensOfRemovedObjectsAreDroppedSilently) {
  tweens.to(box, TweenTargets().x(1), logged("a", 100));
  tweens.to(box, TweenTargets().x(1), logged("b", 100));
  box.removeSelf();
  // The tag matches a tween whose object is gone, so it is erased without onCancel. The other one,
  // "b", is dropped by the next step.
  tweens.cancelTag("a");
  runUntil(200);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(tweens.size(), 0u);
  EXPECT_EQ(tweens.to(box, TweenTargets().x(1), logged("c", 100)), 0u);
}

TEST_F(TweenTest, CallbacksMayStartCancelAndRemove) {
  DisplayObject other = stage.newRect({}, 0, 0, 1, 1);
  TweenOptions first = logged("first", 0);
  // Completing "first" affects tweens that the same step has not reached yet: "second" is
  // cancelled before it can apply, and "third" is dropped silently since its object is gone.
  // "chained" gets an id above the step's bound, so it waits for the second step.
  first.onComplete = [&] {
    log.push_back("first complete");
    tweens.cancelTag("second");
    other.removeSelf();
    tweens.to(box, TweenTargets().x(9), logged("chained", 0));
  };
  tweens.to(box, TweenTargets().x(1), std::move(first));
  tweens.to(box, TweenTargets().x(2), logged("second", 0));
  tweens.to(other, TweenTargets().x(3), logged("third", 0));
  stepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first complete", "second cancel"}));
  stepFrames(1);
  EXPECT_EQ(log.back(), "chained complete");
  EXPECT_DOUBLE_EQ(box.x(), 9);
}

TEST_F(TweenTest, PlainValuesAnimateThroughASetterAndDieWithTheirOwner) {
  double shown = 0;
  TweenOptions options = logged("value", 100);
  // The null owner makes this tween independent of any object. It ends at 10 + (20 - 10) * 1 = 20,
  // while the one owned by the box is dropped before its setter runs.
  tweens.value({}, 10, 20, [&shown](double v) { shown = v; }, std::move(options));
  double owned = 0;
  tweens.value(box, 0, 1, [&owned](double v) { owned = v; }, logged("owned", 100));
  box.removeSelf();
  runUntil(100);
  EXPECT_DOUBLE_EQ(shown, 20);
  EXPECT_DOUBLE_EQ(owned, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"value complete"}));
}

// The setter runs inside the tween it cancels: the call must finish on a
// live callback, and only the cancel step follows.
TEST_F(TweenTest, ASetterMayCancelItsOwnTween) {
  TweenId id = 0;
  std::vector<double> seen;
  // The setter captures id by reference because the id is known only when value() returns. That
  // works since value() does not call the setter; the first call comes from a step.
  id = tweens.value(
      {}, 0, 1,
      [this, &id, &seen](double v) {
        tweens.cancel(id);
        seen.push_back(v);  // reads this callback's own captures after the cancel
      },
      logged("self", 100));
  // Five frames cover more than the 100 ms duration, so a tween that survived the cancel would
  // have added more values and a completion.
  stepFrames(5);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"self cancel"}));
  EXPECT_FALSE(tweens.running(id));
}

}  // namespace
}  // namespace platform
