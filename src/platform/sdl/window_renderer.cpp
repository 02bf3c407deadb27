#include "platform/sdl/window_renderer.h"

#include <SDL.h>

#include "platform/sdl/draw_executor.h"

namespace platform::sdl {

void WindowRenderer::present(const Stage& stage, const Viewport& viewport) {
  drawFrame(context_->renderer(), buildDrawList(stage), viewport, textures_);
  SDL_RenderPresent(context_->renderer());
  outOfDate_ = false;
}

}  // namespace platform::sdl
