/*
 * Checks that the banded reader gives the same pixels as SDL_image and returns null for files it
 * cannot read. The comparison saves a generated picture, draws the banded texture onto a software
 * renderer's surface and compares that memory with the SDL_image result. No window is needed.
 */
#include "platform/sdl/png_bands.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/headless.h"

namespace platform::sdl {
namespace {

// 70 x 150 pixels, more rows than a band and not a whole number of bands,
// every pixel its own colour and opacity.
SDL_Surface* gradient() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 70, 150, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      // Nothing wraps at this size: the largest values are 207, 149 and 218, and alpha runs from
      // 255 down to 106.
      row[x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 3), static_cast<Uint8>(y), static_cast<Uint8>(x + y),
                           static_cast<Uint8>(255 - y));
    }
  }
  return surface;
}

// The texture's pixels, copied unblended onto the renderer's buffer.
void copyWhole(SDL_Texture* texture, SDL_Renderer* renderer) {
  // With blending on, the translucent pixels would mix with the target and no longer match the
  // file.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  // SDL may queue the copy, and the test reads the surface's memory directly.
  SDL_RenderFlush(renderer);
}

TEST(PngBands, ReadTheSamePixelsAsTheWholeFileLoader) {
  headless::TemporaryDirectory folder;
  const std::string path = (folder.path() / "gradient.png").string();
  SDL_Surface* original = gradient();
  ASSERT_EQ(IMG_SavePNG(original, path.c_str()), 0);
  SDL_FreeSurface(original);

  // The same size as the picture, so the copy is one to one, without scaling.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 70, 150, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* banded = loadPngInBands(renderer, path);
  ASSERT_NE(banded, nullptr);
  int width = 0;
  int height = 0;
  SDL_QueryTexture(banded, nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, 70);
  EXPECT_EQ(height, 150);
  copyWhole(banded, renderer);
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  // Both sides need the same layout before their pixels can be compared as whole 32-bit values.
  SDL_Surface* whole = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(whole, nullptr);
  // Counting gives one failure with a total instead of up to 10,500 separate ones.
  int differing = 0;
  for (int y = 0; y < 150; ++y) {
    const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) + y * target->pitch);
    const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole->pixels) + y * whole->pitch);
    for (int x = 0; x < 70; ++x) {
      differing += a[x] != b[x] ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  SDL_FreeSurface(whole);
  // The texture goes before its renderer, and the renderer before the surface it draws on.
  SDL_DestroyTexture(banded);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST(PngBands, LeaveOtherFilesToTheWholeFileLoader) {
  headless::TemporaryDirectory folder;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  const auto notPng = folder.path() / "splash.jpg";
  std::ofstream(notPng) << "\xff\xd8\xff not really a JPEG";
  const auto cutShort = folder.path() / "cut.png";
  // The signature is valid, so this file gets past the first check and fails inside libpng, which
  // exercises the jump back to readBands().
  std::ofstream(cutShort, std::ios::binary) << "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
  EXPECT_EQ(loadPngInBands(renderer, notPng.string()), nullptr);
  EXPECT_EQ(loadPngInBands(renderer, cutShort.string()), nullptr);
  EXPECT_EQ(loadPngInBands(renderer, (folder.path() / "gone.png").string()), nullptr);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace platform::sdl
