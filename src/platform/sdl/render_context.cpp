#include "platform/sdl/render_context.h"

#include <SDL.h>

namespace platform::sdl {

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
