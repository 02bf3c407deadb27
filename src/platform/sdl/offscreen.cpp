/*
 * A stage is turned into draw commands and rendered by SDL's software renderer into a surface in
 * memory, where it can be read, compared or saved. Drawing goes either straight through or by way
 * of a frame cache that lives as long as the object. Both ways end with a flush, which the reading
 * methods rely on. If the surface or renderer could not be made, the context stays null, and
 * drawing does nothing while reading returns fallback results.
 */
#include "platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>

#include "platform/sdl/draw_executor.h"

namespace platform::sdl {
namespace {

RenderContextPtr makeSoftwareContext(int width, int height, Offscreen::Buffer buffer) {
  // Both formats take 32 bits per pixel, which the 4-byte steps in pixel and differingPixels
  // depend on.
  const Uint32 format = buffer == Offscreen::Buffer::Picture ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB888;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
  if (surface == nullptr) {
    std::cerr << "cannot make a " << width << "x" << height << " picture: " << SDL_GetError() << "\n";
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    std::cerr << "cannot make a software renderer: " << SDL_GetError() << "\n";
    // No context holds the surface yet at this point, so it has to be freed here.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_shared<RenderContext>(renderer, nullptr, surface);
}

}  // namespace

Offscreen::Offscreen(int pixelWidth, int pixelHeight, FrameCache::Repaint repaint, Buffer buffer)
    : width_(pixelWidth),
      height_(pixelHeight),
      context_(makeSoftwareContext(pixelWidth, pixelHeight, buffer)),
      floorTexture_(nullptr, SDL_DestroyTexture) {
  // The resolver and the cache exist only with a context, so a check of context_ covers them in
  // the draw methods.
  if (context_) {
    textures_ = std::make_unique<TextureResolver>(context_);
    cache_ = std::make_unique<FrameCache>(
        context_, repaint, buffer == Buffer::WindowSurface ? FrameCache::Output::Kept : FrameCache::Output::Replaced);
  }
}

std::unique_ptr<TextureLoader> Offscreen::textureLoader() const {
  return std::make_unique<SdlTextureLoader>(context_);
}

void Offscreen::draw(const Stage& stage) {
  if (!context_) {
    return;
  }
  drawFrame(context_->renderer(), buildDrawList(stage), Viewport::fit(width_, height_), *textures_);
  // SDL may queue render commands; without the flush the surface could still hold the previous
  // picture when it is read.
  SDL_RenderFlush(context_->renderer());
}

void Offscreen::drawCached(const Stage& stage) {
  if (!context_) {
    return;
  }
  // The draw list is built with drawLists_, which is kept between calls, while draw builds its
  // list without it.
  cache_->draw(buildDrawList(stage, drawLists_), Viewport::fit(width_, height_), *textures_);
  SDL_RenderFlush(context_->renderer());
}

std::size_t Offscreen::cachedCommands() const { return cache_ ? cache_->cachedCommands() : 0; }

std::optional<long> Offscreen::changedPixels() const {
  if (!cache_ || !cache_->changedRegions()) {
    return std::nullopt;
  }
  long pixels = 0;
  for (const SDL_Rect& region : *cache_->changedRegions()) {
    // Regions of 10x4 and 5x2 add up to 50. The width is widened first so the product is computed
    // as a long.
    pixels += static_cast<long>(region.w) * region.h;
  }
  return pixels;
}

void Offscreen::copyBufferSizedTexture() {
  if (!context_) {
    return;
  }
  SDL_Renderer* renderer = context_->renderer();
  // The texture is made on the first call and kept, so later calls cost only the copy and the
  // flush.
  if (!floorTexture_) {
    floorTexture_.reset(SDL_CreateTexture(renderer, context_->surface()->format->format, SDL_TEXTUREACCESS_TARGET,
                                          width_, height_));
    // Without blending the copy overwrites the pixels and does no arithmetic with alpha.
    SDL_SetTextureBlendMode(floorTexture_.get(), SDL_BLENDMODE_NONE);
  }
  SDL_RenderCopy(renderer, floorTexture_.get(), nullptr, nullptr);
  SDL_RenderFlush(renderer);
}

Rgba Offscreen::pixel(int x, int y) const {
  // A position outside the buffer gives a zeroed colour, which looks the same as a fully
  // transparent black pixel.
  if (!context_ || x < 0 || y < 0 || x >= width_ || y >= height_) {
    return {};
  }
  const SDL_Surface* surface = context_->surface();
  // The pitch is the row length in bytes and can exceed four times the width, so rows are found by
  // pitch.
  const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
  Uint32 value = 0;
  SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
  Rgba colour;
  // A WindowSurface buffer has no alpha channel, and SDL then reports an alpha of 255.
  SDL_GetRGBA(value, surface->format, &colour.red, &colour.green, &colour.blue, &colour.alpha);
  return colour;
}

long Offscreen::differingPixels(const Offscreen& other) const {
  const long all = static_cast<long>(width_) * height_;
  if (!context_ || !other.context_ || width_ != other.width_ || height_ != other.height_) {
    return all;
  }
  const SDL_Surface* mine = context_->surface();
  const SDL_Surface* theirs = other.context_->surface();
  // Raw pixel values compare only within one format, so a Picture against a WindowSurface counts
  // as wholly different even if they look alike.
  if (mine->format->format != theirs->format->format) {
    return all;
  }
  long differing = 0;
  for (int y = 0; y < height_; ++y) {
    // The pitch is in bytes and the pointer steps in 4-byte pixels, hence the division.
    const auto* a = static_cast<const Uint32*>(mine->pixels) + static_cast<std::ptrdiff_t>(y) * (mine->pitch / 4);
    const auto* b = static_cast<const Uint32*>(theirs->pixels) + static_cast<std::ptrdiff_t>(y) * (theirs->pitch / 4);
    for (int x = 0; x < width_; ++x) {
      differing += a[x] != b[x] ? 1 : 0;
    }
  }
  return differing;
}

bool Offscreen::writePng(const std::filesystem::path& path) const {
  if (!context_) {
    return false;
  }
  if (IMG_SavePNG(context_->surface(), path.string().c_str()) != 0) {
    std::cerr << "cannot write " << path.string() << ": " << IMG_GetError() << "\n";
    return false;
  }
  return true;
}

// If the buffer cannot be made, draw does nothing and writePng returns false, so one result covers
// both failures.
bool writeScreenshot(const Stage& stage, const std::filesystem::path& path, int pixelWidth, int pixelHeight) {
  Offscreen offscreen(pixelWidth, pixelHeight);
  offscreen.draw(stage);
  return offscreen.writePng(path);
}

}  // namespace platform::sdl
