/*
 * Boots the app on a headless platform, moves time on by frames or milliseconds, and checks what
 * start-up leaves in the app's state, on the stage and in the noted hook calls. The platform is
 * made first in each test, then the booted app, so the app is destroyed before the platform it
 * runs on. Timeline checks record one snapshot per frame; the others stop at a chosen moment, such
 * as 540 ms, when the loading screen is up but not yet handed over.
 */
#include "app/boot/boot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/boot/test_app_support.h"
#include "app/state/app_state.h"
#include "platform/display/node.h"

namespace sol {
namespace {

// A booted app whose calls into other modules are noted in hookCalls.
struct NotedBoot : testing::NotedAppHooks {
  // The hooks live in the base, so they exist before links() is handed to bootApp and outlast the
  // app that calls through them.
  explicit NotedBoot(platform::Platform& platform) : app(bootApp(platform, links())) {}
  const std::unique_ptr<App> app;
};

using testing::headlessOptions;

// What one frame of start-up left behind.
struct FrameSeen {
  double ms = 0;
  bool built = false;
  double fillWidth = 0;
  int layers = 0;
  // A running total since recording began, not a count for this frame.
  int sceneCreations = 0;
  // False both while the flag is false and once it has been emptied.
  bool finished = false;
};

// Advances one frame at a time and records the state after each. A call to getCurrentLevel stands
// for one creation of the main scene, so that hook is swapped for a counter while the frames run.
std::vector<FrameSeen> runStartUp(platform::headless::Headless& run, NotedBoot& boot, int frames) {
  const App& app = *boot.app;
  int creations = 0;
  boot.hooks.getCurrentLevel = [&creations] {
    ++creations;
    return LevelProgress{};
  };
  std::vector<FrameSeen> seen;
  for (int i = 0; i < frames; ++i) {
    run.advanceFrames(1);
    seen.push_back({run.platform().clock().nowMilliseconds(), app.loading.built, app.loading.fill.width(),
                    run.platform().stage().numLayers(), creations, app.initialSequenceFinished == true});
  }
  // The counting hook refers to a local of this function, so it must be replaced before returning;
  // a later call would write to a dead variable.
  boot.hooks.getCurrentLevel = [] { return LevelProgress{}; };
  return seen;
}

TEST(Boot, LoadingTimeline) {
  platform::headless::Headless run(headlessOptions());
  NotedBoot boot(run.platform());
  const auto& app = boot.app;
  const std::vector<FrameSeen> seen = runStartUp(run, boot, 40);

  // The other frames are judged relative to the first one with the loading screen, so the test
  // does not depend on the frame length.
  const auto first = std::find_if(seen.begin(), seen.end(), [](const FrameSeen& f) { return f.built; });
  ASSERT_NE(first, seen.end());
  const auto b = static_cast<std::size_t>(first - seen.begin());
  EXPECT_GT(seen[b].ms, 500);
  for (std::size_t i = 0; i < b; ++i) {
    EXPECT_LE(seen[i].ms, 500);
    EXPECT_EQ(seen[i].layers, 0) << "nothing is drawn before 500 ms";
  }
  // The bar is first drawn with step 1 done, then one step per frame.
  const double widths[] = {12, 28, 48, 80};
  // The steps add 12, 16, 20 and 32 units, which fills the 80-unit bar. The finished flag must
  // still be unset on the frame that draws it full.
  for (std::size_t step = 0; step < 4; ++step) {
    EXPECT_NEAR(seen[b + step].fillWidth, widths[step], 1e-9) << "step " << step + 1;
    EXPECT_FALSE(seen[b + step].finished);
  }
  const FrameSeen& after = seen[b + 4];
  EXPECT_TRUE(after.finished);
  for (const FrameSeen& f : seen) {
    // The delay counts from the frame that set the flag, not from the last loading step. The total
    // must turn from 0 to 1 on the first frame at or past 100 ms and stay there.
    const bool due = f.ms >= after.ms + 100;
    EXPECT_EQ(f.sceneCreations, due ? 1 : 0) << "at " << f.ms << " ms";
    if (due) {
      EXPECT_FALSE(f.built);
    }
  }
  // Without this, the loop above would also pass if no recorded frame had reached the hand-over.
  EXPECT_EQ(seen.back().sceneCreations, 1);
  // The hand-over empties the flag rather than setting it to false.
  EXPECT_FALSE(app->initialSequenceFinished.has_value());
  EXPECT_EQ(app->loading.listener, 0u);
  EXPECT_FALSE(app->loading.backdrop.alive() || app->loading.caption.alive() || app->loading.fill.alive());
}

// The splash picture is let go with the loading screen: nothing else holds it.
TEST(Boot, TheSplashPictureGoesWithTheLoadingScreen) {
  platform::headless::Headless run(headlessOptions());
  NotedBoot boot(run.platform());
  const auto& app = boot.app;
  while (!app->loading.built) run.advanceFrames(1);
  // A weak pointer watches the texture without keeping it alive; the locked node is released at
  // the end of the if.
  std::weak_ptr<const platform::Texture> splash;
  if (const auto node = app->loading.splash.lock()) {
    splash = node->texture;
  }
  // An empty weak pointer also counts as expired, so the final check means nothing unless a live
  // texture was caught here.
  ASSERT_FALSE(splash.expired());
  run.advanceMs(300);
  EXPECT_FALSE(app->loading.built);
  EXPECT_TRUE(splash.expired());
}

// The loaders run from the frame listener, not inside bootApp, so hooks replaced after booting are
// still the ones called.
TEST(Boot, StepsLoadTheModulesInOrder) {
  platform::headless::Headless run(headlessOptions());
  NotedBoot boot(run.platform());
  std::vector<std::string>& calls = boot.hookCalls;
  boot.hooks.loadMusicAndSounds = [&calls] { calls.push_back("load musicandsounds"); };
  boot.hooks.loadAnalytics = [&calls] { calls.push_back("load faModule"); };
  boot.hooks.loadAds = [&calls] { calls.push_back("load adsModule"); };
  runStartUp(run, boot, 40);
  // The whole list is compared, so an extra or repeated call fails too. The last entry arrives
  // with the main scene, which is why the run goes on past the four steps.
  const std::vector<std::string> expected{"loadLocs en", "load musicandsounds", "load faModule", "load adsModule",
                                          "manageNotifications"};
  EXPECT_EQ(boot.hookCalls, expected);
}

TEST(Boot, PolishTextsOnlyForTheFourPolishPreferences) {
  struct Case {
    const char* preference;
    const char* table;
  };
  // The near misses show that matching is exact: no case folding, and no cutting of a region, so
  // "pl_PL" gets English.
  for (const Case& c : {Case{"pl", "pl"}, Case{"Polish", "pl"}, Case{"PL", "pl"}, Case{"polish", "pl"},
                        Case{"pl_PL", "en"}, Case{"pl-PL", "en"}, Case{"Pl", "en"}, Case{"POLISH", "en"},
                        Case{"", "en"}, Case{"en", "en"}}) {
    EXPECT_EQ(textTableFor(c.preference), c.table) << '"' << c.preference << '"';
  }
}

// Reads the caption back from its glyph images, joining their names in child order.
std::string captionLetters(const App& app) {
  std::string letters;
  for (int i = 0; i < app.loading.caption.numChildren(); ++i) letters += app.loading.caption.child(i).name();
  return letters;
}

TEST(Boot, PolishDeviceLoadsPolishTextsAndKeepsTheEnglishCaption) {
  platform::headless::Headless run(headlessOptions("pl"));
  NotedBoot boot(run.platform());
  const auto& app = boot.app;
  // Past the 500 ms wait but short of the hand-over, so the loading screen can still be inspected.
  run.advanceMs(540);
  ASSERT_TRUE(app->loading.built);
  EXPECT_EQ(boot.hookCalls.front(), "loadLocs pl");
  EXPECT_EQ(captionLetters(*app), "SHUFFLINGCARDS");
  // The caption is centred on the bar frame, which is turned over the bar.
  EXPECT_DOUBLE_EQ(app->loading.caption.x(), 420);
  // A sixth of the bar's 80 units above the bottom edge at 320, about 306.67.
  EXPECT_NEAR(app->loading.caption.y(), 320 - 80.0 / 6, 1e-9);
  EXPECT_DOUBLE_EQ(app->loading.barFrame.rotation(), 90);
  // A quarter turn swaps width and height, so the 80 measured across the screen is the frame's own
  // height.
  EXPECT_NEAR(app->loading.barFrame.contentBounds().width, 80, 1e-9);
}

TEST(Boot, TheLoadingScreenSwallowsTouches) {
  platform::headless::Headless run(headlessOptions());
  int reached = 0;
  // Made before booting, so the loading screen's layers lie above it. It covers the whole 480 x
  // 320 design area, and would count the touch at (100, 100) if nothing above took it.
  platform::DisplayObject below = run.platform().stage().newRect({}, 240, 160, 480, 320);
  below.setTouchListener([&reached](const platform::TouchEvent&) { return ++reached > 0; });
  NotedBoot boot(run.platform());
  run.advanceMs(540);
  run.touchDown(100, 100);
  run.touchUp(100, 100);
  EXPECT_EQ(reached, 0);
}

TEST(Boot, DoubleDensityScreensTakeTheDoubleCommonSheet) {
  platform::headless::HeadlessOptions options = headlessOptions();
  // 960 x 640 gives two pixels for each unit of the 480 x 320 design.
  options.windowWidth = 960;
  options.windowHeight = 640;
  platform::headless::Headless run(options);
  NotedBoot boot(run.platform());
  const auto& app = boot.app;
  run.advanceMs(540);
  EXPECT_EQ(app->layout.sufx, "@2x");
  // Stops the test here if a sheet failed to load, since the next checks dereference its pointers.
  ASSERT_TRUE(app->art.commonSheet.loaded() && app->art.cardsSheetSmall.loaded() && app->art.cardsSheetNormal.loaded());
  EXPECT_TRUE(app->art.commonSheet.sheet->texture()->path().ends_with("common_@2x.png"));
  EXPECT_TRUE(app->art.commonSheet.info->getFrameIndex("hud_expbar").has_value());
}

}  // namespace
}  // namespace sol
