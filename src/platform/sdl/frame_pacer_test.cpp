#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

struct Step {
  std::int64_t now;  // us after the start
  int frames;        // frames taken at that time
  std::int64_t wait;  // then us until the next frame
};

TEST(FramePacer, RunsWholeFramesAndDropsALongBacklog) {
  const std::int64_t start = 5'000'000;
  FramePacer pacer(start);
  const Step steps[] = {
      {0, 0, 33'334},        // frame 1 is due at 33333.3 us
      {33'333, 0, 1},
      {33'334, 1, 33'333},   // frame 2 at 66666.7 us
      {100'000, 2, 33'334},  // frames 2 and 3 at once
      {100'000, 0, 33'334},  // nothing twice
      {2'000'000, 4, 33'334},  // a 1.9 s stall: four catch-up frames, the rest dropped
      {2'033'334, 1, 33'333},  // back on the old cadence
  };
  for (const Step& step : steps) {
    EXPECT_EQ(pacer.takeDueFrames(start + step.now), step.frames) << "at " << step.now;
    EXPECT_EQ(pacer.microsecondsUntilNextFrame(start + step.now), step.wait) << "at " << step.now;
  }
}

TEST(FramePacer, SleepsUntilTheNextFrameRoundedUp) {
  FramePacer pacer(0);
  EXPECT_EQ(pacer.millisecondsToSleep(0), 34);        // 33.334 ms
  EXPECT_EQ(pacer.millisecondsToSleep(33'000), 1);    // 334 us: not 0, which would spin
  EXPECT_EQ(pacer.millisecondsToSleep(33'334), 0);    // due now
}

TEST(FramePacer, ATimeBeforeTheStartRunsNothing) {
  FramePacer pacer(1'000'000);
  EXPECT_EQ(pacer.takeDueFrames(0), 0);
  EXPECT_EQ(pacer.microsecondsUntilNextFrame(0), 1'033'334);
}

}  // namespace
}  // namespace platform::sdl
