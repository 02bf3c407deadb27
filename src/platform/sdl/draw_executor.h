#pragma once

// Executes the core's draw commands on an SDL renderer: solid rectangles
// with alpha, textured quads with rotation, mirroring and alpha, and clip
// rectangles, all mapped from design units to the renderer's pixels by a
// viewport. The area outside the viewport's content area (the letterbox
// bars) is cleared to black and never drawn on.

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/viewport.h"
#include "platform/sdl/sdl_texture.h"

namespace platform::sdl {

void drawFrame(SDL_Renderer* renderer, const std::vector<DrawCommand>& commands, const Viewport& viewport,
               TextureResolver& textures);

}  // namespace platform::sdl
