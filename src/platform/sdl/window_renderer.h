#pragma once

// The Renderer the Platform calls each frame, for a window. A frame step only
// marks the picture as out of date; the main loop draws once after the
// frames of an iteration (present), so catch-up frames cost no drawing.

#include "platform/render/draw_list.h"
#include "platform/render/viewport.h"
#include "platform/sdl/sdl_texture.h"

namespace platform::sdl {

class WindowRenderer final : public Renderer {
 public:
  explicit WindowRenderer(RenderContextPtr context) : context_(context), textures_(std::move(context)) {}

  void render(const Stage&) override { outOfDate_ = true; }
  bool outOfDate() const { return outOfDate_; }
  void present(const Stage& stage, const Viewport& viewport);

 private:
  RenderContextPtr context_;
  TextureResolver textures_;
  bool outOfDate_ = true;
};

}  // namespace platform::sdl
