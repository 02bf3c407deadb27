// A popup's frame is made of pieces that meet at fractions of a pixel in
// most window sizes; drawn the way the window draws them, no column between
// two pieces may show what lies behind the popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/popup/popup.h"
#include "platform/sdl/offscreen.h"
#include "shots/screens.h"

namespace shots {
namespace {

using platform::sdl::Offscreen;
using platform::sdl::Rgba;

constexpr Rgba kBehind{255, 0, 0, 255};

// Seams in one row: runs of one or two columns where the backdrop shows
// between pixels the popup drew. Wider runs are room left on purpose (the
// statistics' arrows stand apart from the frame).
std::vector<int> seamsInRow(const Offscreen& picture, int y) {
  constexpr int kWidestSeam = 2;
  std::vector<int> seams;
  int runStart = -1;
  for (int x = 1; x < picture.pixelWidth(); ++x) {
    const bool behind = picture.pixel(x, y) == kBehind;
    const bool before = picture.pixel(x - 1, y) == kBehind;
    if (behind && !before) runStart = x;
    if (!behind && before && runStart > 0 && x - runStart <= kWidestSeam) {
      for (int seam = runStart; seam < x; ++seam) seams.push_back(seam);
    }
  }
  return seams;
}

struct WindowCase {
  int width;
  int height;
};

TEST(PopupFrames, MeetWithoutAGapInEveryWindowShape) {
  // Wider than 19.5:9, 19.5:9 itself, 16:9, 3:2 and 4:3.
  const WindowCase windows[] = {{1300, 600}, {1600, 500}, {1386, 640}, {1280, 720}, {960, 640}, {1024, 768}};
  const std::vector<std::string> popups = {"rules", "table_rules", "settings", "achievements", "how_to_play",
                                           "statistics", "credits", "no_video"};
  using Buffer = Offscreen::Buffer;
  for (const WindowCase& window : windows) {
    for (const ScreenShot& shot : screenShots()) {
      if (std::find(popups.begin(), popups.end(), shot.name) == popups.end()) continue;
      Scene scene(Shape{"en", window.width, window.height});
      shot.open(scene);
      scene.run.advanceMs(500);
      sol::App& app = scene.app();
      ASSERT_TRUE(app.layers.popupsOverlayGroup) << shot.name;
      // The backdrop, made opaque, stands for whatever is behind the popup.
      app.layers.popupsOverlayGroup.child(0).setFillColor(1, 0, 0, 1);
      for (const Buffer buffer : {Buffer::Picture, Buffer::WindowSurface}) {
        Offscreen picture(window.width, window.height, platform::sdl::FrameCache::Repaint::Automatic, buffer);
        ASSERT_TRUE(picture.valid());
        picture.drawCached(scene.run.platform().stage());
        for (const double share : {0.35, 0.5, 0.65}) {
          const int y = static_cast<int>(share * window.height);
          EXPECT_EQ(seamsInRow(picture, y), std::vector<int>{})
              << shot.name << " at " << window.width << "x" << window.height << ", row " << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace shots
