/*
 * Checks timers, frame listeners and the frame clock without a window, stepping the clock by hand.
 * The cases centre on changes made from inside a callback, where order and timing are easiest to
 * break.
 */
#include "platform/timer/timer_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/timer/frame_listeners.h"

namespace platform {
namespace {

class TimerQueueTest : public ::testing::Test {
 protected:
  // The clock moves first, since fireDue compares due times with its current time.
  void runFrame() {
    clock.advanceFrame();
    timers.fireDue();
  }

  // Declared before the queue, which keeps a reference to it.
  FrameClock clock;
  TimerQueue timers{clock};
  std::vector<std::string> fired;
};

TEST_F(TimerQueueTest, FiresByDueTimeThenCreationOrder) {
  // Made out of due order on purpose. The first frame reaches 10 and 30 but not 40, and the two
  // timers at 30 keep their creation order.
  timers.performWithDelay(30, [this] { fired.push_back("b30"); });
  timers.performWithDelay(10, [this] { fired.push_back("a10"); });
  timers.performWithDelay(30, [this] { fired.push_back("c30"); });
  timers.performWithDelay(40, [this] { fired.push_back("late"); });
  runFrame();  // 33.3 ms
  EXPECT_EQ(fired, (std::vector<std::string>{"a10", "b30", "c30"}));
  runFrame();
  EXPECT_EQ(fired.back(), "late");
}

TEST_F(TimerQueueTest, DueExactlyOnAFrameFiresInThatFrame) {
  timers.performWithDelay(100, [this] { fired.push_back("100"); });
  runFrame();
  runFrame();
  // Two frames reach only about 66.7 ms.
  EXPECT_TRUE(fired.empty());
  runFrame();  // frame 3 starts at exactly 100 ms
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerQueueTest, TimersMadeInCallbacksWaitForALaterFrame) {
  timers.performWithDelay(0, [this] {
    fired.push_back("outer");
    timers.performWithDelay(0, [this] { fired.push_back("inner"); });
  });
  runFrame();
  EXPECT_EQ(fired, (std::vector<std::string>{"outer"}));
  runFrame();
  EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimerQueueTest, CancelledTimersNeverFireEvenFromAnEarlierCallback) {
  TimerId second = 0;
  // Captures the variable by reference, as the id is assigned only on the next line. Both timers
  // are due in the same pass, so the cancel must act on one about to fire.
  timers.performWithDelay(5, [&] { EXPECT_TRUE(timers.cancel(second)); });
  second = timers.performWithDelay(5, [this] { fired.push_back("second"); });
  runFrame();
  EXPECT_TRUE(fired.empty());
  EXPECT_FALSE(timers.cancel(second));
  EXPECT_EQ(timers.size(), 0u);
}

TEST(FrameListeners, AddAndRemoveDuringDispatch) {
  FrameListeners listeners;
  std::vector<std::string> called;
  FrameListenerId second = 0;
  FrameListenerId self = 0;
  // The first listener removes itself and the one after it, then adds another. The walk must go on
  // to "third" and leave "added" for the next dispatch, where its higher id puts it last.
  self = listeners.add([&](const FrameEvent&) {
    called.push_back("first");
    listeners.remove(self);
    listeners.remove(second);
    listeners.add([&](const FrameEvent&) { called.push_back("added"); });
  });
  second = listeners.add([&](const FrameEvent&) { called.push_back("second"); });
  listeners.add([&](const FrameEvent&) { called.push_back("third"); });
  listeners.dispatch({});
  EXPECT_EQ(called, (std::vector<std::string>{"first", "third"}));
  called.clear();
  listeners.dispatch({});
  EXPECT_EQ(called, (std::vector<std::string>{"third", "added"}));
}

TEST(FrameClock, FramesCarryFractionsWithoutDrift) {
  FrameClock clock;
  for (int i = 0; i < 30 * 3600; ++i) {  // an hour of frames
    clock.advanceFrame();
  }
  // A frame is a thirtieth of a second, 33333 and a third microseconds. Dropping the third each
  // time would lose 36000 microseconds over these 108000 frames.
  EXPECT_EQ(clock.nowMicroseconds(), 3'600'000'000);
  clock.advanceFrame();
  EXPECT_EQ(clock.nowMicroseconds(), 3'600'033'333);
}

}  // namespace
}  // namespace platform
