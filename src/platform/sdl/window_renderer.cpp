/*
 * Draws a stage through a frame cache and brings the result to the window, skipping as much work
 * as it can. A frame passes two tests, first the stage's change count and then the finished draw
 * list, before anything is drawn. Software rendering on a window updates only the changed
 * rectangles; other contexts present the whole frame.
 */
#include "platform/sdl/window_renderer.h"

#include <SDL.h>

namespace platform::sdl {
namespace {

bool drawsOnWindowSurface(const RenderContext& context) { return context.window() != nullptr && context.software(); }

}  // namespace

WindowRenderer::WindowRenderer(RenderContextPtr context)
    : context_(context),
      textures_(context),
      cache_(context, FrameCache::Repaint::Automatic,
             drawsOnWindowSurface(*context) ? FrameCache::Output::Kept : FrameCache::Output::Replaced),
      onSurface_(drawsOnWindowSurface(*context)) {}

void WindowRenderer::show() {
  SDL_Renderer* renderer = context_->renderer();
  // No value means the whole output was presented, while an empty list means nothing on screen
  // changed.
  shown_.reset();
  if (!onSurface_) {
    SDL_RenderPresent(renderer);
    return;
  }
  // SDL queues draw calls, so they must reach the surface before it is copied to the window.
  SDL_RenderFlush(renderer);
  SDL_Window* window = context_->window();
  const auto& changed = cache_.changedRegions();
  if (mustShow_ || !changed) {
    SDL_UpdateWindowSurface(window);
    return;
  }
  if (changed->empty()) {
    shown_ = std::vector<SDL_Rect>{};
    return;
  }
  if (SDL_UpdateWindowSurfaceRects(window, changed->data(), static_cast<int>(changed->size())) == 0) {
    shown_ = changed;
  } else {
    SDL_UpdateWindowSurface(window);
  }
}

bool WindowRenderer::present(const Stage& stage, const Viewport& viewport) {
  outOfDate_ = false;
  // No change counted since the last frame shown: not even a traversal.
  const bool stageUnchanged = shownChangeCount_ == stage.changeCount();
  // Stored even when the draw list then proves equal, so the next call can stop at the cheaper
  // test.
  shownChangeCount_ = stage.changeCount();
  if (!mustShow_ && stageUnchanged && cache_.drewAt(viewport)) {
    return false;
  }
  const std::vector<DrawCommand> commands = buildDrawList(stage, drawLists_);
  if (!mustShow_ && cache_.unchanged(commands, viewport)) {
    return false;
  }
  cache_.draw(commands, viewport, textures_);
  show();
  // Cleared only once a full frame has gone out; until then neither test may skip the drawing.
  mustShow_ = false;
  return true;
}

}  // namespace platform::sdl
