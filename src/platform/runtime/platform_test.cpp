/*
 * Checks the platform as a whole: the order of steps in a frame, the content area across window
 * resizes, time taken from the frame clock, and the isolation of headless runs. The tests make
 * their own headless run and move time by running frames, so nothing depends on how long a test
 * really takes.
 */
#include "platform/runtime/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace platform {
namespace {

// The callbacks are set up so that all five fall due in one frame. The touch is queued last and
// must still come first, which shows that the order comes from runFrame() and not from the order
// of the calls.
TEST(Platform, FrameStepsRunInTheirFixedOrder) {
  headless::Headless run;
  Platform& platform = run.platform();
  std::vector<std::string> order;
  DisplayObject target = platform.stage().newRect({}, 50, 50, 20, 20);
  target.setTouchListener([&order](const TouchEvent&) {
    order.push_back("touch");
    return true;
  });
  const Sound sound = platform.audio().loadSound("sounds/tap.wav");
  platform.audio().play(sound, {.channel = 2, .loops = 0, .fadeIn = 0,
                                .onComplete = [&order](bool) { order.push_back("audio"); }});
  // Ends channel 2 before the frame runs. The completion has to wait for the frame's audio step,
  // or "audio" would stand ahead of "touch".
  run.fakeAudio().finish(2);
  platform.performWithDelay(0, [&order] { order.push_back("timer"); });
  TweenOptions tween;
  tween.time = 0;
  tween.onComplete = [&order] { order.push_back("tween"); };
  platform.tweens().to(target, TweenTargets().x(1), std::move(tween));
  platform.frameListeners().add([&order](const FrameEvent&) { order.push_back("frame"); });
  // The point is the centre of the target, so the touch hits it.
  platform.queueTouch({TouchPhase::Began, 50, 50, 0});
  platform.runFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"touch", "audio", "timer", "tween", "frame"}));
}

TEST(Platform, AResizeKeepsTheContentAreaUntilTheWindowShapeIsAdopted) {
  headless::Headless run;  // 480 x 320
  Platform& platform = run.platform();
  // The kept 480 x 320 area fits at scale 1 and leaves (800 - 320) / 2 = 240 pixels above and
  // below. The window's own shape is held at 4:3, which makes it 480 x 360.
  platform.resizeWindow(480, 800);
  EXPECT_DOUBLE_EQ(platform.viewport().actualContentWidth, 480) << "still the 3:2 area";
  EXPECT_DOUBLE_EQ(platform.viewport().actualContentHeight, 320);
  EXPECT_DOUBLE_EQ(platform.viewport().areaTop, 240) << "bars above and below it";
  EXPECT_DOUBLE_EQ(platform.windowShape().actualContentHeight, 360);
  EXPECT_TRUE(platform.adoptWindowShape());
  EXPECT_DOUBLE_EQ(platform.viewport().actualContentHeight, 360);
  // Twice the size in the same shape: the area is again 480 x 360 and the scale goes from 1 to 2.
  platform.resizeWindow(960, 1600);
  EXPECT_FALSE(platform.adoptWindowShape()) << "only the scale changed";
  EXPECT_DOUBLE_EQ(platform.viewport().contentScale, 2);
}

TEST(Platform, RunTimeComesFromTheFrameClock) {
  headless::Headless run;
  // The device reads the platform's clock, so its time stands at 0 until frames are run.
  EXPECT_DOUBLE_EQ(run.platform().device().millisecondsSinceLaunch(), 0);
  run.advanceMs(500);
  EXPECT_NEAR(run.platform().device().millisecondsSinceLaunch(), 500, 1e-9);
  run.advanceFrames(1);
  EXPECT_NEAR(run.platform().device().millisecondsSinceLaunch(), 533.333, 1e-9);
}

TEST(Platform, HeadlessRunsAreIsolatedAndSeeded) {
  headless::Headless first;
  headless::Headless second;
  EXPECT_NE(first.documents(), second.documents());
  EXPECT_TRUE(std::filesystem::is_directory(first.documents()));
  // Both runs start from the same seed, so their first draws agree; a platform without a given
  // source is seeded from entropy instead.
  EXPECT_EQ(first.platform().random().between(1, 1000), second.platform().random().between(1, 1000));
  first.setUtcSeconds(42);
  EXPECT_EQ(first.platform().device().utcNowSeconds(), 42);
  EXPECT_EQ(first.platform().device().platformName(), "Linux");
  EXPECT_FALSE(first.platform().device().isSimulator());
}

TEST(Platform, TemporaryDocumentsAreRemovedAfterTheRun) {
  std::filesystem::path documents;
  {
    headless::Headless run;
    documents = run.documents();
    // Puts a file in the directory, so that the removal has to deal with one that is not empty.
    // The path was copied out because run is gone by the time it is checked.
    ASSERT_TRUE(writeFile(documents / "data.json", "{}"));
  }
  EXPECT_FALSE(std::filesystem::exists(documents));
}

}  // namespace
}  // namespace platform
