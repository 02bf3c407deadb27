#pragma once

// The Renderer the Platform calls each frame, for a window. A frame step only
// marks the picture as out of date; the main loop draws once after the
// frames of an iteration (present), so catch-up frames cost no drawing. A
// frame whose picture did not change is neither drawn nor presented, and a
// changed one is drawn through a cache of its resting part (FrameCache).
//
// A software renderer on a window draws straight onto the window surface,
// which keeps its pixels, so only the regions that changed are copied to
// the screen; a full-window present costs as much as a resting frame's
// drawing many times over. A GPU renderer presents its whole back buffer.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/viewport.h"
#include "platform/sdl/frame_cache.h"
#include "platform/sdl/sdl_texture.h"

namespace platform::sdl {

class WindowRenderer final : public Renderer {
 public:
  explicit WindowRenderer(RenderContextPtr context);

  void render(const Stage&) override { outOfDate_ = true; }
  bool outOfDate() const { return outOfDate_; }
  // The window lost its pixels (exposed, resized): the next present paints
  // and shows the frame even when the stage did not change.
  void repaint() {
    outOfDate_ = true;
    mustShow_ = true;
    cache_.outputLost();
  }
  // The renderer lost what its render targets held: the caches start anew.
  void targetsLost() {
    cache_.forget();
    repaint();
  }
  // Draws and shows the stage when its picture changed; true when it did.
  bool present(const Stage& stage, const Viewport& viewport);
  // The window regions the last shown frame updated; nothing for all of it.
  const std::optional<std::vector<SDL_Rect>>& shownRegions() const { return shown_; }

 private:
  RenderContextPtr context_;
  TextureResolver textures_;
  FrameCache cache_;
  DrawListCache drawLists_;
  void show();
  bool onSurface_;
  std::optional<std::vector<SDL_Rect>> shown_;
  bool outOfDate_ = true;
  bool mustShow_ = true;
  std::uint64_t shownChangeCount_ = 0;
};

}  // namespace platform::sdl
