/*
 * Draws small stages into memory and compares single pixels with the colours the geometry
 * predicts, covering shapes, clips, picture loading, screenshots and the bars of a very wide
 * output. The fixture ties an offscreen renderer to a stage and a temporary folder; a test fills
 * the stage, calls draw() and only then samples through at(). Textures come from the offscreen's
 * own loader, apart from the screenshot test, which starts from a different one. The sampled
 * points lie well inside an area, not on its edge, so that filtering there cannot change the
 * result.
 */
#include "platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/headless.h"

namespace platform::sdl {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};

// 20 x 10 pixels: the left half green, the right half blue.
std::filesystem::path writeTwoColourPng(const std::filesystem::path& folder) {
  // RGBA32 lays the bytes out as red, green, blue, alpha on any machine, and SDL_MapRGBA packs the
  // fill colours to match.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
  const SDL_Rect left{0, 0, 10, 10};
  const SDL_Rect right{10, 0, 10, 10};
  SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
  SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
  const auto path = folder / "two_colours.png";
  IMG_SavePNG(surface, path.string().c_str());
  SDL_FreeSurface(surface);
  return path;
}

class OffscreenTest : public testing::Test {
 protected:
  // At 960 x 640 a design unit is 2 x 2 pixels; samples are in design units.
  Rgba at(double x, double y) const {
    // The added 1 picks the lower right pixel of the unit's 2 x 2 block: at(60, 60) reads pixel
    // (121, 121).
    return offscreen.pixel(static_cast<int>(x * 2) + 1, static_cast<int>(y * 2) + 1);
  }
  DisplayObject whiteBackground() {
    // Positions are centres, so this covers the 480 x 320 design area from corner to corner. The
    // tests add it before their other objects, which are then drawn over it.
    auto background = stage.newRect({}, 240, 160, 480, 320);
    background.setFillColor(1, 1, 1);
    return background;
  }

  headless::TemporaryDirectory folder;
  Offscreen offscreen{960, 640};
  Stage stage;
};

TEST_F(OffscreenTest, DrawsRectanglesAlphaClipsRotationAndTrimmedFrames) {
  ASSERT_TRUE(offscreen.valid());
  const TexturePtr texture = offscreen.textureLoader()->load(writeTwoColourPng(folder.path()).string());
  whiteBackground();
  // Half-opaque black over white gives about 255 x 0.5 = 128; the check below allows 2 either way
  // for rounding.
  stage.newRect({}, 60, 60, 40, 40).setFillColor(0, 0, 0, 0.5);
  // Only the blue half, trimmed: it sits 5 units into a 20 x 10 picture.
  auto sheet = std::make_shared<ImageSheet>(texture, std::vector<SheetFrame>{{10, 0, 10, 10, 5, 0, 20, 10}});
  // Frames are counted from 1. The 20 x 10 picture spans x 190 to 210, and its kept part starts 5
  // units in, at 195 to 205, so 192 and 208 show the background.
  stage.newImage({}, sheet, 1).setPosition(200, 100);
  auto masked = stage.newGroup({});
  // The clip spans x 300 to 340 and the red bar x 300 to 380, so the bar shows at 320 and is cut
  // off at 360.
  masked.setClip({300, 200, 40, 40});
  stage.newRect(masked, 340, 220, 80, 20).setFillColor(1, 0, 0);
  auto turned = stage.newRect({}, 100, 250, 40, 10);
  turned.setFillColor(0, 1, 0);
  // Turned about its centre, the 40 x 10 bar becomes 10 x 40: x 95 to 105, y 230 to 270. So (100,
  // 265) is now covered, and (115, 250), inside the unturned bar, is not.
  turned.setRotation(90);
  auto mirrored = stage.newImage({}, texture, 40, 20);
  mirrored.setPosition(400, 100);
  // A negative scale mirrors the picture about its centre, which puts the blue half on the left.
  mirrored.setXScale(-1);

  offscreen.draw(stage);

  const Rgba grey = at(60, 60);
  EXPECT_NEAR(grey.red, 128, 2);
  EXPECT_EQ(grey.red, grey.blue);
  EXPECT_EQ(at(200, 100), kBlue);
  EXPECT_EQ(at(192, 100), kWhite) << "the trimmed-away left of the frame stays empty";
  EXPECT_EQ(at(208, 100), kWhite);
  EXPECT_EQ(at(320, 220), kRed);
  EXPECT_EQ(at(360, 220), kWhite) << "outside the clip";
  EXPECT_EQ(at(100, 265), kGreen);
  EXPECT_EQ(at(115, 250), kWhite);
  EXPECT_EQ(at(390, 100), kBlue);
  EXPECT_EQ(at(410, 100), kGreen);
}

TEST_F(OffscreenTest, AMissingImageShowsAMagentaStandIn) {
  // The capture surrounds load() alone: a file that is absent is reported there, not at the first
  // draw.
  testing::internal::CaptureStderr();
  const TexturePtr missing = offscreen.textureLoader()->load((folder.path() / "gone.png").string());
  const std::string message = testing::internal::GetCapturedStderr();
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->width(), kStandInSize);
  EXPECT_NE(message.find("gone.png"), std::string::npos);

  whiteBackground();
  auto sheet = std::make_shared<ImageSheet>(missing, std::vector<SheetFrame>{{512, 512, 30, 30}});
  // The 30 x 30 frame spans 85 to 115 in both directions, so 120 is just outside it.
  stage.newImage({}, sheet, 1).setPosition(100, 100);
  offscreen.draw(stage);
  EXPECT_EQ(at(100, 100), kMagenta) << "drawn whole wherever the missing frame was";
  EXPECT_EQ(at(120, 100), kWhite);
}

TEST_F(OffscreenTest, APictureIsDecodedOnlyWhenFirstDrawn) {
  const TexturePtr texture = offscreen.textureLoader()->load(writeTwoColourPng(folder.path()).string());
  // decoded() is asked of the concrete SDL texture; the assert stops the test before a failed cast
  // is dereferenced.
  const auto* picture = dynamic_cast<const SdlTexture*>(texture.get());
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->decoded());
  EXPECT_EQ(texture->width(), 20) << "the size comes from the file's header";
  EXPECT_EQ(texture->height(), 10);

  whiteBackground();
  offscreen.draw(stage);
  EXPECT_FALSE(picture->decoded()) << "not on the stage, not decoded";
  // The image spans x 220 to 260 and its colours meet at 240, so 230 is green and 250 is blue.
  stage.newImage({}, texture, 40, 20).setPosition(240, 160);
  offscreen.draw(stage);
  EXPECT_TRUE(picture->decoded());
  EXPECT_EQ(at(230, 160), kGreen);
  EXPECT_EQ(at(250, 160), kBlue);

  // The image on the stage still holds this texture, so the next draw has to bring the pixels back
  // without a new load().
  texture->release();
  EXPECT_FALSE(picture->decoded()) << "let go";
  offscreen.draw(stage);
  EXPECT_TRUE(picture->decoded()) << "decoded again when drawn";
  EXPECT_EQ(at(230, 160), kGreen);
  EXPECT_EQ(at(250, 160), kBlue);
}

TEST_F(OffscreenTest, AFileThatCannotBeDecodedShowsTheStandInWhenDrawn) {
  const auto broken = folder.path() / "broken.png";
  // The unnamed stream is destroyed at the end of the statement, which closes the file before
  // load() opens it.
  std::ofstream(broken) << "not a picture";
  const TexturePtr texture = offscreen.textureLoader()->load(broken.string());
  ASSERT_NE(texture, nullptr);
  whiteBackground();
  stage.newImage({}, texture, 30, 30).setPosition(100, 100);
  // Capturing starts after load(), so the message has to come from the draw, where decoding is
  // first tried.
  testing::internal::CaptureStderr();
  offscreen.draw(stage);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("broken.png"), std::string::npos);
  EXPECT_EQ(at(100, 100), kMagenta);
  EXPECT_EQ(at(120, 100), kWhite);
}

TEST_F(OffscreenTest, ScreenshotOfAHeadlessStageReloadsItsImagesAndHasBars) {
  const std::string path = writeTwoColourPng(folder.path()).string();
  // The image's texture does not come from an SDL loader, so writeScreenshot() has to obtain the
  // pixels itself.
  HeaderTextureLoader headerOnly;
  whiteBackground();
  stage.newImage({}, headerOnly.load(path), 40, 20).setPosition(240, 160);
  const auto shot = folder.path() / "shot.png";

  // At 640 pixels high a design unit is 2 pixels. The white background is then 960 wide, from x
  // 160 to 1120, which leaves x 10 black and x 300 white.
  ASSERT_TRUE(writeScreenshot(stage, shot, 1280, 640));

  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // sample() steps 4 bytes per pixel, which holds only after this conversion; the saved file may
  // load in another format.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const auto sample = [picture](int x, int y) {
    Rgba colour;
    const auto* pixel = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(pixel), picture->format, &colour.red, &colour.green, &colour.blue,
                &colour.alpha);
    return colour;
  };
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(sample(10, 320), kBlack) << "letterbox bar";
  EXPECT_EQ(sample(300, 320), kWhite);
  EXPECT_EQ(sample(620, 320), kGreen);  // the design centre (640, 320) splits the image's halves
  EXPECT_EQ(sample(660, 320), kBlue);
  SDL_FreeSurface(picture);
}

TEST(OffscreenBars, NothingIsDrawnOnTheBarsBeyondTheWidestShape) {
  // 1600 x 200 is 8:1; the content area is 19.5:9, 433 pixels wide, centred.
  Offscreen wide(1600, 200);
  ASSERT_TRUE(wide.valid());
  Stage stage;
  stage.newRect({}, 240, 160, 4000, 4000).setFillColor(1, 1, 1);  // far past every edge
  auto clipped = stage.newGroup({});
  // A unit is 200 / 320 = 0.625 pixels here, so the clip's y 100 to 120 becomes 62.5 to 75, and
  // row 69 lies inside it.
  clipped.setClip({-2000, 100, 4000, 20});  // its own clip reaches into the bars too
  stage.newRect(clipped, 240, 110, 4000, 20).setFillColor(1, 0, 0);
  wide.draw(stage);
  // (1600 - 433.3) / 2 is cut to 583, so the samples at 580 and 1019 fall on the bars and 586
  // falls inside the area.
  const int areaLeft = static_cast<int>((1600 - 200 * 19.5 / 9) / 2);
  EXPECT_EQ(wide.pixel(areaLeft - 3, 20), kBlack) << "left bar";
  EXPECT_EQ(wide.pixel(1600 - areaLeft + 2, 20), kBlack) << "right bar";
  EXPECT_EQ(wide.pixel(areaLeft + 3, 20), kWhite) << "inside the area";
  EXPECT_EQ(wide.pixel(800, 69), kRed) << "the clip still applies inside";
  EXPECT_EQ(wide.pixel(areaLeft - 3, 69), kBlack) << "and stops at the bar";
}

}  // namespace
}  // namespace platform::sdl
