#include "platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>

#include "platform/sdl/draw_executor.h"

namespace platform::sdl {
namespace {

RenderContextPtr makeSoftwareContext(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    std::cerr << "cannot make a " << width << "x" << height << " picture: " << SDL_GetError() << "\n";
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    std::cerr << "cannot make a software renderer: " << SDL_GetError() << "\n";
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_shared<RenderContext>(renderer, nullptr, surface);
}

}  // namespace

Offscreen::Offscreen(int pixelWidth, int pixelHeight)
    : width_(pixelWidth), height_(pixelHeight), context_(makeSoftwareContext(pixelWidth, pixelHeight)) {
  if (context_) {
    textures_ = std::make_unique<TextureResolver>(context_);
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
  SDL_RenderFlush(context_->renderer());
}

Rgba Offscreen::pixel(int x, int y) const {
  if (!context_ || x < 0 || y < 0 || x >= width_ || y >= height_) {
    return {};
  }
  const SDL_Surface* surface = context_->surface();
  const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
  Uint32 value = 0;
  SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
  Rgba colour;
  SDL_GetRGBA(value, surface->format, &colour.red, &colour.green, &colour.blue, &colour.alpha);
  return colour;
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

bool writeScreenshot(const Stage& stage, const std::filesystem::path& path, int pixelWidth, int pixelHeight) {
  Offscreen offscreen(pixelWidth, pixelHeight);
  offscreen.draw(stage);
  return offscreen.writePng(path);
}

}  // namespace platform::sdl
