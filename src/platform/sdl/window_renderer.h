#pragma once

// The Renderer the Platform calls each frame, for a window. A frame step only
// marks the picture as out of date; the main loop draws once after the
// frames of an iteration (present), so catch-up frames cost no drawing. A
// frame whose picture did not change is neither drawn nor presented, and a
// changed one is drawn through a cache of its resting part (FrameCache).

#include <cstdint>

#include "platform/render/draw_list.h"
#include "platform/render/viewport.h"
#include "platform/sdl/frame_cache.h"
#include "platform/sdl/sdl_texture.h"

namespace platform::sdl {

class WindowRenderer final : public Renderer {
 public:
  explicit WindowRenderer(RenderContextPtr context) : context_(context), textures_(context), cache_(context) {}

  void render(const Stage&) override { outOfDate_ = true; }
  bool outOfDate() const { return outOfDate_; }
  // The window lost its pixels (exposed, resized): the next present paints
  // and shows the frame even when the stage did not change.
  void repaint() {
    outOfDate_ = true;
    mustShow_ = true;
  }
  // The renderer lost what its render targets held: the caches start anew.
  void targetsLost() {
    cache_.forget();
    repaint();
  }
  // Draws and shows the stage when its picture changed; true when it did.
  bool present(const Stage& stage, const Viewport& viewport);

 private:
  RenderContextPtr context_;
  TextureResolver textures_;
  FrameCache cache_;
  bool outOfDate_ = true;
  bool mustShow_ = true;
  std::uint64_t shownChangeCount_ = 0;
};

}  // namespace platform::sdl
