#include "platform/sdl/frame_cache.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <span>

#include "platform/sdl/draw_executor.h"

namespace platform::sdl {
namespace {

bool sameViewport(const Viewport& a, const Viewport& b) {
  return a.contentScale == b.contentScale && a.actualContentWidth == b.actualContentWidth &&
         a.actualContentHeight == b.actualContentHeight && a.screenOriginX == b.screenOriginX &&
         a.screenOriginY == b.screenOriginY;
}

std::size_t commonPrefix(const std::vector<DrawKey>& a, const std::vector<DrawKey>& b) {
  const auto [endA, endB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(endA - a.begin());
}

bool startsWith(const std::vector<DrawKey>& keys, const std::vector<DrawKey>& prefix) {
  return prefix.size() <= keys.size() && std::equal(prefix.begin(), prefix.end(), keys.begin());
}

// The output's own pixel format, so that painting into the cache rounds as
// painting onto the output does.
Uint32 outputFormat(const RenderContext& context) {
  return context.surface() != nullptr ? context.surface()->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

}  // namespace

FrameCache::~FrameCache() { releaseTarget(); }

void FrameCache::releaseTarget() {
  if (target_ != nullptr) {
    SDL_DestroyTexture(target_);
    target_ = nullptr;
  }
  cached_.clear();
}

bool FrameCache::fitTarget(const Viewport& viewport) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(context_->renderer(), &width, &height) != 0) {
    return false;
  }
  if (target_ != nullptr && width == width_ && height == height_ && sameViewport(viewport, viewport_)) {
    return true;
  }
  releaseTarget();
  width_ = width;
  height_ = height;
  target_ = SDL_CreateTexture(context_->renderer(), outputFormat(*context_), SDL_TEXTUREACCESS_TARGET, width, height);
  if (target_ == nullptr) {
    std::cerr << "no frame cache, drawing every frame whole: " << SDL_GetError() << "\n";
    return false;
  }
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
  return true;
}

void FrameCache::extend(const std::vector<DrawCommand>& commands, std::size_t end, const Viewport& viewport,
                        TextureResolver& textures) {
  SDL_Renderer* renderer = context_->renderer();
  if (SDL_SetRenderTarget(renderer, target_) != 0) {
    return;
  }
  if (cached_.empty()) {
    clearFrame(renderer);
  }
  const std::size_t begin = cached_.size();
  drawCommands(renderer, std::span(commands).subspan(begin, end - begin), viewport, textures);
  SDL_SetRenderTarget(renderer, nullptr);
  for (std::size_t i = begin; i < end; ++i) {
    cached_.push_back(commands[i].key);
  }
}

void FrameCache::draw(const std::vector<DrawCommand>& commands, const Viewport& viewport,
                      TextureResolver& textures) {
  SDL_Renderer* renderer = context_->renderer();
  std::vector<DrawKey> keys = drawKeys(commands);
  viewport_ = viewport;
  drawn_ = true;
  if (!fitTarget(viewport)) {
    drawFrame(renderer, commands, viewport, textures);
    previous_ = std::move(keys);
    return;
  }
  if (!startsWith(keys, cached_)) {
    cached_.clear();
  }
  // What was already there last frame has come to rest.
  const std::size_t resting = commonPrefix(previous_, keys);
  if (resting > cached_.size()) {
    extend(commands, resting, viewport, textures);
  }
  if (cached_.empty()) {
    clearFrame(renderer);
  } else {
    SDL_RenderCopy(renderer, target_, nullptr, nullptr);
  }
  drawCommands(renderer, std::span(commands).subspan(cached_.size()), viewport, textures);
  previous_ = std::move(keys);
}

bool FrameCache::drewAt(const Viewport& viewport) const { return drawn_ && sameViewport(viewport, viewport_); }

bool FrameCache::unchanged(const std::vector<DrawCommand>& commands, const Viewport& viewport) const {
  return drewAt(viewport) && drawKeys(commands) == previous_;
}

}  // namespace platform::sdl
