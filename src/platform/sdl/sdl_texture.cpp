#include "platform/sdl/sdl_texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>

namespace platform::sdl {
namespace {

SDL_Texture* standInHandle(SDL_Renderer* renderer) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kStandInSize, kStandInSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    return nullptr;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
  SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (handle != nullptr) {
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeNearest);
  }
  return handle;
}

std::shared_ptr<SdlTexture> makeStandIn(const RenderContextPtr& context, const std::string& path) {
  SDL_Texture* handle = standInHandle(context->renderer());
  return std::make_shared<SdlTexture>(path, context, handle, kStandInSize, kStandInSize, true);
}

}  // namespace

SdlTexture::SdlTexture(std::string path, RenderContextPtr context, SDL_Texture* handle, int width, int height,
                       bool standIn)
    : Texture(std::move(path), width, height), context_(std::move(context)), handle_(handle), standIn_(standIn) {}

SdlTexture::~SdlTexture() {
  if (handle_ != nullptr) {
    SDL_DestroyTexture(handle_);
  }
}

std::shared_ptr<SdlTexture> loadSdlTexture(const RenderContextPtr& context, const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (surface == nullptr) {
    std::cerr << "image not loaded, drawing a stand-in: " << path << " (" << IMG_GetError() << ")\n";
    return makeStandIn(context, path);
  }
  SDL_Texture* handle = SDL_CreateTextureFromSurface(context->renderer(), surface);
  const int width = surface->w;
  const int height = surface->h;
  SDL_FreeSurface(surface);
  if (handle == nullptr) {
    std::cerr << "image too big or renderer failed, drawing a stand-in: " << path << " (" << SDL_GetError()
              << ")\n";
    return makeStandIn(context, path);
  }
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  return std::make_shared<SdlTexture>(path, context, handle, width, height, false);
}

const SdlTexture& TextureResolver::resolve(const Texture& texture) {
  if (const auto* own = dynamic_cast<const SdlTexture*>(&texture); own && own->context() == context_.get()) {
    return *own;
  }
  auto& cached = byPath_[texture.path()];
  if (!cached) {
    cached = loadSdlTexture(context_, texture.path());
  }
  return *cached;
}

}  // namespace platform::sdl
