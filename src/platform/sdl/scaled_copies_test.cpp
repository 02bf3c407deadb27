/*
 * Checks the copy cache against a real software renderer that draws into a memory surface, so no
 * window is needed. The fixture paints one opaque 20 x 10 picture, and the tests ask for it at
 * various sizes to exercise reuse, eviction, refusal and the opaque rectangle.
 */
#include "platform/sdl/scaled_copies.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

class ScaledCopiesTest : public testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 20, 10);
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer_, picture_);
    SDL_SetRenderDrawColor(renderer_, 200, 100, 50, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  void TearDown() override {
    // Released in reverse order of creation: the texture belongs to the renderer, which draws into
    // the surface. Each test's cache is a local, so it has already freed its copies by now.
    SDL_DestroyTexture(picture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // Name and source part are fixed, so only the size tells one key from another.
  ScaledCopies::Copy copy(ScaledCopies& copies, int width, int height) {
    return copies.copyOf(picture_, "picture.png", {0, 0, 20, 10}, width, height);
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;
};

TEST_F(ScaledCopiesTest, KeepsTheRecentlyDrawnWithinTheBudget) {
  // Room for two copies of 30 x 15 pixels (1800 bytes each), not three.
  ScaledCopies copies(renderer_, 4000);
  const SDL_Texture* first = copy(copies, 30, 15).texture;
  const SDL_Texture* second = copy(copies, 30, 16).texture;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(copy(copies, 30, 15).texture, first) << "drawn again: the same copy, and now the most recent";
  // The total is now 1800 + 1920 + 1680 = 5400 bytes; trimming drops the 30 x 16 copy and stops at
  // 3480.
  copy(copies, 30, 14);
  copies.trim();
  EXPECT_EQ(copies.count(), 2u);
  EXPECT_LE(copies.bytes(), 4000u);
  EXPECT_EQ(copy(copies, 30, 15).texture, first) << "the least recently drawn went, not this one";
}

TEST_F(ScaledCopiesTest, RefusesACopyBiggerThanTheBudgetAndKnowsWhatIsOpaque) {
  ScaledCopies copies(renderer_, 4000);
  // 40 x 40 pixels count as 6400 bytes, so this is refused before anything is drawn.
  EXPECT_EQ(copy(copies, 40, 40).texture, nullptr);
  const ScaledCopies::Copy made = copy(copies, 25, 12);
  ASSERT_NE(made.texture, nullptr);
  EXPECT_EQ(made.opaque.w, 25) << "an opaque picture is opaque all over";
  EXPECT_EQ(made.opaque.h, 12);
}

}  // namespace
}  // namespace platform::sdl
