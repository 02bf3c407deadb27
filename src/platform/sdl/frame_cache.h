#pragma once

// Draws frames through a cached picture of their resting bottom part.
//
// A frame's commands paint in order, so every command from the bottom up to
// the first one that changed since the last frame makes the same pixels as
// last time: the table with its cards under a dragged card or a sparkle,
// the menu under the experience bar's sparkles. The cache is an opaque,
// output-sized render target holding exactly that resting part painted over
// black; a frame costs one copy of it plus the commands above it. Commands
// are painted into the cache once, on the frame after they came to rest. A
// change inside the cached part (a redraw of the table, another background
// or card back) and a resize make it anew, from the bottom up to the change.
// Only a cache that starts at the bottom is kept: its pixels are then the
// very pixels direct painting gives, where a cache of an upper layer would
// be blended over what lies beneath it a second time.

#include <cstddef>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/viewport.h"
#include "platform/sdl/render_context.h"
#include "platform/sdl/sdl_texture.h"

struct SDL_Texture;

namespace platform::sdl {

class FrameCache {
 public:
  explicit FrameCache(RenderContextPtr context) : context_(std::move(context)) {}
  ~FrameCache();
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;

  // Paints the frame onto the renderer's output (not presented).
  void draw(const std::vector<DrawCommand>& commands, const Viewport& viewport, TextureResolver& textures);
  // Whether the last draw painted these very commands at this viewport.
  bool unchanged(const std::vector<DrawCommand>& commands, const Viewport& viewport) const;
  // Whether the last draw was at this viewport.
  bool drewAt(const Viewport& viewport) const;
  // Commands the cache holds (for tests and benchmarks).
  std::size_t cachedCommands() const { return cached_.size(); }

 private:
  bool fitTarget(const Viewport& viewport);
  void extend(const std::vector<DrawCommand>& commands, std::size_t end, const Viewport& viewport,
              TextureResolver& textures);
  void releaseTarget();

  RenderContextPtr context_;
  SDL_Texture* target_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  Viewport viewport_;
  bool drawn_ = false;
  std::vector<DrawKey> cached_;    // the commands painted into the target
  std::vector<DrawKey> previous_;  // the last frame's commands
};

}  // namespace platform::sdl
