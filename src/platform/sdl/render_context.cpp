/*
 * Tells whether the shared renderer draws in software, finds its output surface, and destroys the
 * renderer before the window or surface beneath it.
 */
#include "platform/sdl/render_context.h"

#include <SDL.h>

namespace platform::sdl {

bool RenderContext::software() const {
  SDL_RendererInfo info{};
  return renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Surface* RenderContext::outputSurface() const {
  if (surface_ != nullptr) {
    return surface_;
  }
  // Asked for on each call, since a stored pointer would go stale after a resize.
  return window_ != nullptr && software() ? SDL_GetWindowSurface(window_) : nullptr;
}

RenderContext::~RenderContext() {
  if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
  }
  if (surface_ != nullptr) {
    SDL_FreeSurface(surface_);
  }
}

}  // namespace platform::sdl
