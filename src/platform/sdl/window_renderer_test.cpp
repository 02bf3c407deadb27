/*
 * Runs the window renderer on a real SDL window and checks when a frame is shown and which regions
 * it updates. The fixture supplies the window, a stage and a viewport. Screen plays the part of
 * the monitor: it copies only the regions named after each present, so a region left out stays
 * stale there. An Offscreen drawing of the same stage then serves as the expected picture,
 * compared pixel by pixel.
 */
#include "platform/sdl/window_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/stage.h"
#include "platform/sdl/test_scene.h"
#include "platform/sdl/offscreen.h"

namespace platform::sdl {
namespace {

// A window of SDL's dummy video driver with its software renderer.
class WindowRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    // Must come before the init, which picks the driver. The last argument 0 leaves a driver
    // already set in the environment as it is.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 480, 320, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    renderer_ = std::make_unique<WindowRenderer>(std::make_shared<RenderContext>(renderer, window_, nullptr));
  }
  void TearDown() override {
    // Goes before the video shutdown, so that whatever the renderer holds is released while SDL's
    // video is still up.
    renderer_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowRenderer> renderer_;
  Stage stage_;
  Viewport viewport_ = Viewport::fit(480, 320);
};

TEST_F(WindowRendererTest, ShowsAFrameOnlyWhenThePictureChanged) {
  DisplayObject card = stage_.newRect({}, 100, 100, 40, 60);
  EXPECT_TRUE(renderer_->present(stage_, viewport_)) << "the first frame";
  EXPECT_FALSE(renderer_->present(stage_, viewport_)) << "nothing changed";
  // The card is already at x 100, and a name is not drawn, so neither call alters the picture.
  card.setX(100);
  card.setName("same picture");
  EXPECT_FALSE(renderer_->present(stage_, viewport_)) << "changes that draw nothing new";
  // Hiding and moving fall into one present, which shows the result of both once.
  card.setVisible(false);
  card.setX(140);
  EXPECT_TRUE(renderer_->present(stage_, viewport_)) << "hidden";
  card.setY(10);
  EXPECT_FALSE(renderer_->present(stage_, viewport_)) << "a hidden card moved";
  renderer_->repaint();
  EXPECT_TRUE(renderer_->present(stage_, viewport_)) << "the window lost its pixels";
  // The stage is as before; the larger viewport alone makes the picture a new one.
  EXPECT_TRUE(renderer_->present(stage_, Viewport::fit(960, 640))) << "another viewport";
  renderer_->targetsLost();
  EXPECT_TRUE(renderer_->present(stage_, Viewport::fit(960, 640))) << "the render targets were lost";
  // The present before this one used up the request to show, and stage and viewport are the same
  // since.
  EXPECT_FALSE(renderer_->present(stage_, Viewport::fit(960, 640)));
}

// What the screen shows: the window surface's pixels, taken only from the
// regions the renderer updated (all of them when it named none).
class Screen {
 public:
  void take(SDL_Surface* surface, const std::optional<std::vector<SDL_Rect>>& regions) {
    // With no copy yet, a copy of another size or no list of regions, the whole surface is taken.
    // The format has four bytes a pixel, which differingPixels relies on.
    if (!shown_ || shown_->w != surface->w || shown_->h != surface->h || !regions) {
      shown_.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
      return;
    }
    for (SDL_Rect region : *regions) {
      // SDL_BlitSurface writes the clipped rectangle back into its destination argument, so that
      // gets its own copy. Both sides use the same position.
      SDL_Rect to = region;
      SDL_BlitSurface(surface, &region, shown_.get(), &to);
    }
  }
  // Returns -1 when nothing was taken or the sizes differ, so that a comparison with 0 fails then
  // too.
  long differingPixels(const Offscreen& plain) const {
    if (!shown_ || shown_->w != plain.pixelWidth() || shown_->h != plain.pixelHeight()) {
      return -1;
    }
    long differing = 0;
    for (int y = 0; y < shown_->h; ++y) {
      // The pitch is in bytes and may include padding, so the row start comes from it and not from
      // the width: a pitch of 1920 is 480 pixels.
      const auto* row = static_cast<const Uint32*>(shown_->pixels) + static_cast<std::ptrdiff_t>(y) * (shown_->pitch / 4);
      for (int x = 0; x < shown_->w; ++x) {
        Rgba colour;
        SDL_GetRGB(row[x], shown_->format, &colour.red, &colour.green, &colour.blue);
        const Rgba expected = plain.pixel(x, y);
        // Adds 1 when at least one channel differs; alpha is left out.
        differing += colour.red != expected.red || colour.green != expected.green || colour.blue != expected.blue;
      }
    }
    return differing;
  }

 private:
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shown_{nullptr, SDL_FreeSurface};
};

// Each step changes the test scene and shows it `frames` times.
struct ShownStep {
  const char* what;
  // Runs before each of the frames, not once per step.
  std::function<void()> change;
  int frames = 1;
};

TEST_F(WindowRendererTest, ShowsOnlyChangedRegionsOfTheWindowSurfaceWithThePlainPictures) {
  TestScene scene(stage_);
  double sparkY = 200;
  int width = 480;
  int height = 320;
  // The lambdas share sparkY, so its value carries over: 200 falls to 170 in three leaps, to 120
  // in the long rest and to 119 with the label.
  const ShownStep steps[] = {
      {"the first frame", [] {}},
      {"the spark leaps", [&] { scene.spark.setY(sparkY -= 10); }, 3},
      {"the card under the turned one moved", [&] { scene.card.setX(160); }},
      {"a long rest while the spark rises", [&] { scene.spark.setY(sparkY -= 1); }, 50},
      {"the label changed", [&] { scene.label.setFillColor(0, 0, 1); scene.spark.setY(sparkY -= 1); }},
      {"the spark is gone while it rises", [&] { scene.spark.removeSelf(); }},
      {"the turned card is gone", [&] { scene.turned.removeSelf(); }},
      {"the window was resized",
       [&] {
         // The new size goes into the shared variables, because the loop builds its viewport and
         // the plain picture from them.
         width = 400;
         height = 300;
         SDL_SetWindowSize(window_, width, height);
         renderer_->repaint();
       }},
      {"the felt changed colour", [&] { scene.felt.setFillColor(0.5, 0.1, 0.1); }},
  };
  Screen screen;
  for (const ShownStep& step : steps) {
    for (int i = 0; i < step.frames; ++i) {
      step.change();
      renderer_->present(stage_, Viewport::fit(width, height));
      // The surface is fetched anew each time, since a resize makes the earlier one invalid.
      // Taking after every frame keeps a region missed midway visible in the comparison at the
      // step's end.
      screen.take(SDL_GetWindowSurface(window_), renderer_->shownRegions());
    }
    Offscreen plain(width, height);
    plain.draw(stage_);
    EXPECT_EQ(screen.differingPixels(plain), 0) << step.what;
  }
}

TEST_F(WindowRendererTest, ARisingSparkUpdatesOnlyThePixelsAroundIt) {
  DisplayObject felt = stage_.newRect({}, 240, 160, 480, 320);
  felt.setFillColor(0.1, 0.4, 0.2);
  DisplayObject spark = stage_.newRect({}, 300, 200, 1, 1);
  renderer_->present(stage_, viewport_);
  EXPECT_FALSE(renderer_->shownRegions()) << "the first frame shows the whole window";
  // The next frame takes the felt, painted live in the first, into the cache.
  spark.setY(199);
  renderer_->present(stage_, viewport_);
  for (int i = 0; i < 3; ++i) {
    spark.setY(198 - i);
    ASSERT_TRUE(renderer_->present(stage_, viewport_));
    ASSERT_TRUE(renderer_->shownRegions());
    long pixels = 0;
    for (const SDL_Rect& region : *renderer_->shownRegions()) {
      pixels += static_cast<long>(region.w) * region.h;
    }
    // The lower bound rules out an empty list. The upper one leaves room for the spark's old and
    // new places with some margin, against 153600 pixels in the whole window.
    EXPECT_GT(pixels, 0);
    EXPECT_LT(pixels, 100) << "frame " << i;
  }
  renderer_->repaint();
  renderer_->present(stage_, viewport_);
  EXPECT_FALSE(renderer_->shownRegions()) << "an exposed window is shown whole";
}

}  // namespace
}  // namespace platform::sdl
