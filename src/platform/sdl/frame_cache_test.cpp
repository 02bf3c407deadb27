/*
 * Holds pictures painted through the frame cache against the same stage drawn plainly; a single
 * differing pixel fails. A test builds a stage, lists steps that change it, and hands both to
 * expectPlainPictures. That function keeps one cached target alive through all the steps of a
 * pass, so that damage, reuse and the base build up from frame to frame. The scenes cover the
 * automatic way of repainting, the clipped way, and scaled pictures made from a PNG written for
 * the test.
 */
#include "platform/sdl/frame_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/display/stage.h"
#include "platform/headless/headless.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/test_scene.h"

namespace platform::sdl {
namespace {

using Buffer = Offscreen::Buffer;

// Each step changes the scene and draws it `draws` times; on a window
// surface its last frame changes at most `mostPixels` (none: no bound).
struct Step {
  const char* what;
  // Runs before every draw of the step, and again when the steps are replayed for the second
  // buffer, so it must bear being repeated.
  std::function<void()> change;
  std::optional<long> mostPixels;
  // Pixels are compared only after the last of these draws.
  int draws = 1;
};

// Goes through the steps twice, for Picture and then WindowSurface, with new targets but the same
// stage: the second pass starts from what the first left behind.
void expectPlainPictures(Stage& stage, const std::vector<Step>& steps, int width, int height,
                         FrameCache::Repaint repaint = FrameCache::Repaint::Automatic) {
  for (const Buffer buffer : {Buffer::Picture, Buffer::WindowSurface}) {
    Offscreen cached(width, height, repaint, buffer);
    Offscreen plain(width, height, FrameCache::Repaint::Automatic, buffer);
    ASSERT_TRUE(cached.valid() && plain.valid());
    for (const Step& step : steps) {
      for (int i = 0; i < step.draws; ++i) {
        step.change();
        cached.drawCached(stage);
      }
      // One plain frame is enough for the step, since it depends on no earlier frame. The cached
      // target went through every draw, so a stale pixel that nothing has painted over since shows
      // up here.
      plain.draw(stage);
      EXPECT_EQ(cached.differingPixels(plain), 0) << step.what;
      if (buffer == Buffer::WindowSurface && step.mostPixels) {
        // Without a value the last draw may have changed the whole output, as a first draw does,
        // so a step with a bound cannot come first. A failure here leaves the function and skips
        // the steps that remain.
        ASSERT_TRUE(cached.changedPixels()) << step.what;
        EXPECT_LE(*cached.changedPixels(), *step.mostPixels) << step.what;
      }
    }
  }
}

TEST(FrameCache, PaintsThePlainPicturesRepaintingOnlyWhatChanged) {
  Stage stage;
  TestScene scene(stage);
  // Lives outside the steps because it carries over between draws and passes: the 50 draws of the
  // long rest take it from 200 to 150, then from 150 to 100 in the second pass. The bound of 300
  // is thus held against the move from 101 to 100. Fifty draws also exceed kBaseAge (45), so
  // resting commands at the bottom can join the base.
  double sparkY = 200;
  const std::vector<Step> steps = {
      {"the first frame", [] {}, std::nullopt},
      {"nothing moved", [] {}, 0},
      {"the spark moved", [&] { scene.spark.setY(190); }, 600},
      {"the spark rests", [] {}, 0},
      {"the card under the turned one moved", [&] { scene.card.setX(160); }, std::nullopt},
      {"a long rest while the spark rises", [&] { scene.spark.setY(sparkY -= 1); }, 300, 50},
      {"the label changed", [&] { scene.label.setFillColor(0, 0, 1); }, std::nullopt},
      {"the felt changed colour", [&] { scene.felt.setFillColor(0.5, 0.1, 0.1); }, std::nullopt},
      {"the turned card is gone", [&] { scene.turned.removeSelf(); }, std::nullopt},
      {"the rest of it rests", [] {}, 0},
  };
  expectPlainPictures(stage, steps, 480, 320);
}

// Clipped painting is exact for solid fills in the software renderer too,
// so the way the GPU renderers repaint can be checked here with them.
TEST(FrameCache, RepaintsChangedRegionsClippedAsTheGpuDoes) {
  Stage stage;
  TestScene scene(stage);
  // No long rest here: with ClippedRegions the cache makes no base, scaled copies or scratch, and
  // only clears and redraws within the damaged rectangles.
  const std::vector<Step> steps = {
      {"the first frame", [] {}, std::nullopt},
      {"the spark moved", [&] { scene.spark.setY(190); }, 600},
      {"the card under the turned one moved", [&] { scene.card.setX(175); }, std::nullopt},
      {"the turned card is gone", [&] { scene.turned.removeSelf(); }, std::nullopt},
      {"the felt changed colour", [&] { scene.felt.setFillColor(0.5, 0.1, 0.1); }, std::nullopt},
      {"all rests", [] {}, 0},
  };
  expectPlainPictures(stage, steps, 480, 320, FrameCache::Repaint::ClippedRegions);
}

// 40 x 30 pixels: colours that change across it, an opaque middle and a
// border whose alpha falls off, so that scaling, blending and covering
// all show in the pixels.
std::filesystem::path writePicture(const std::filesystem::path& folder) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Distance to the nearest edge: 0 at the rim gives alpha 40, 3 gives 190, and from 4 inwards
      // the picture is opaque.
      const int edge = std::min(std::min(x, 39 - x), std::min(y, 29 - y));
      const auto alpha = static_cast<Uint8>(edge >= 4 ? 255 : 40 + edge * 50);
      const Uint32 value = SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 6), static_cast<Uint8>(y * 8),
                                       static_cast<Uint8>(255 - x * 3), alpha);
      // The pitch counts bytes, so it is divided by 4 to index 32-bit pixels.
      static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] = value;
    }
  }
  const auto path = folder / "picture.png";
  IMG_SavePNG(surface, path.string().c_str());
  SDL_FreeSurface(surface);
  return path;
}

// Scaled pictures in every way the software renderer treats apart: moved
// over and under others, faded, tinted, cut by a clip, reaching past the
// window's edge, turned, mirrored, and wholly covered by an opaque one.
TEST(FrameCache, PaintsScaledPicturesAsTheyAreDrawnWhole) {
  headless::TemporaryDirectory folder;
  const std::filesystem::path path = writePicture(folder.path());
  // Never drawn on; it only provides the texture loader.
  Offscreen loader(8, 8);
  const TexturePtr texture = loader.textureLoader()->load(path.string());
  Stage stage;
  stage.newRect({}, 240, 160, 480, 320).setFillColor(0.2, 0.5, 0.3);
  DisplayObject under = stage.newImage({}, texture, 61.3, 47.9);
  under.setPosition(120, 100);
  DisplayObject faded = stage.newImage({}, texture, 70, 52);
  faded.setPosition(150, 120);
  faded.setAlpha(0.5);
  DisplayObject clipped = stage.newGroup();
  clipped.setClip({200, 60, 80, 50});
  DisplayObject cut = stage.newImage(clipped, texture, 90, 67.5);
  cut.setPosition(250, 90);
  DisplayObject tinted = stage.newImage({}, texture, 55.5, 41);
  tinted.setPosition(330, 200);
  tinted.setFillColor(1, 0.6, 0.3);
  DisplayObject pastEdge = stage.newImage({}, texture, 80, 60);
  pastEdge.setPosition(470, 150);
  DisplayObject turned = stage.newImage({}, texture, 50, 37.5);
  turned.setPosition(380, 80);
  turned.setRotation(15);
  DisplayObject mirrored = stage.newImage({}, texture, 48, 36);
  mirrored.setPosition(60, 250);
  mirrored.setXScale(-1);
  // Four times the picture's 40 x 30, so the soft border grows to 16 units and leaves an opaque
  // middle of 128 x 88, large enough to hide the under and faded pictures.
  DisplayObject cover = stage.newImage({}, texture, 160, 120);
  cover.setPosition(140, 110);
  DisplayObject moving = stage.newImage({}, texture, 44.4, 33.3);
  moving.setPosition(100, 60);
  double x = 100;
  const std::vector<Step> steps = {
      {"the first frame", [] {}, std::nullopt},
      {"nothing moved", [] {}, 0},
      {"a picture glides over the others, long enough for the rest to be a base",
       [&] {
         // Moves on every draw, so its own command stays too young for the base while those
         // resting beneath it age past kBaseAge; the ten extra draws then repaint from the base.
         // The first pass takes x from 100 to 336.5.
         x += 4.3;
         moving.setPosition(x, 60 + x / 5);
       },
       std::nullopt, FrameCache::kBaseAge + 10},
      {"it rests", [] {}, 0},
      {"the one under the cover moved", [&] { under.setX(125.5); }, std::nullopt},
      {"the cut picture slides in its clip", [&] { cut.setX(cut.x() + 3.7); }, std::nullopt, 8},
      {"the faded one grows", [&] { faded.setWidth(faded.width() + 2.2); }, std::nullopt, 5},
      {"the one past the edge moves", [&] { pastEdge.setY(pastEdge.y() + 2.5); }, std::nullopt, 4},
      {"the turned one turns", [&] { turned.setRotation(turned.rotation() + 5); }, std::nullopt, 4},
      {"the cover goes", [&] { cover.removeSelf(); }, std::nullopt},
      {"all rests", [] {}, 0},
  };
  expectPlainPictures(stage, steps, 480, 320);
}

}  // namespace
}  // namespace platform::sdl
