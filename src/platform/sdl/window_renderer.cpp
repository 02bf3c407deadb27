#include "platform/sdl/window_renderer.h"

#include <SDL.h>

namespace platform::sdl {

bool WindowRenderer::present(const Stage& stage, const Viewport& viewport) {
  outOfDate_ = false;
  // No change counted since the last frame shown: not even a traversal.
  const bool stageUnchanged = shownChangeCount_ == stage.changeCount();
  shownChangeCount_ = stage.changeCount();
  if (!mustShow_ && stageUnchanged && cache_.drewAt(viewport)) {
    return false;
  }
  const std::vector<DrawCommand> commands = buildDrawList(stage);
  if (!mustShow_ && cache_.unchanged(commands, viewport)) {
    return false;
  }
  cache_.draw(commands, viewport, textures_);
  SDL_RenderPresent(context_->renderer());
  mustShow_ = false;
  return true;
}

}  // namespace platform::sdl
