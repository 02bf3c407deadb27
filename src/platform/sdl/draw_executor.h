#pragma once

// Executes the core's draw commands on an SDL renderer: solid rectangles
// with alpha, textured quads with rotation, mirroring and alpha, and clip
// rectangles, all mapped from design units to the renderer's pixels by a
// viewport. The area outside the viewport's content area (the letterbox
// bars) is cleared to black and never drawn on.

#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/viewport.h"
#include "platform/sdl/scaled_copies.h"
#include "platform/sdl/sdl_texture.h"

#include <SDL.h>

namespace platform::sdl {

// The output pixels a command may paint (a little more, never less);
// nothing when its clip leaves none.
std::optional<SDL_Rect> paintedPixels(const DrawCommand& command, const Viewport& viewport);
// Black over the whole output, the bars included.
void clearFrame(SDL_Renderer* renderer);
// Black over one rectangle, unclipped; `black` (one black pixel, may be
// null) makes short rows cheap in the software renderer.
void clearRect(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Texture* black = nullptr);
// The commands painted over what the output holds, in order; only within
// `within` when given (exact where clipping does not move where a picture
// is sampled: the GPU renderers).
void drawCommands(SDL_Renderer* renderer, std::span<const DrawCommand> commands, const Viewport& viewport,
                  TextureResolver& textures, const std::optional<SDL_Rect>& within = std::nullopt);

// What SDL's software renderer needs to repaint part of a frame exactly.
struct RegionTools {
  ScaledCopies& copies;   // scaled pictures, stretched once
  SDL_Texture* black;     // one black pixel, for clearing
  SDL_Texture* scratch;   // output-sized, for pictures SDL cuts before stretching
  // What the frame's commands before these ones paint, output-sized, or
  // null when these are all of them (they start from black).
  SDL_Texture* under = nullptr;
};

// The pixels of `region` as the frame drawn whole has them, onto the
// render target (which must be a texture): where no opaque picture covers
// it, what lies under the commands (black or `under`), then each command
// where it shows. Scaled
// pictures come from their copies, which is exact under any clip; those
// SDL cuts before it stretches are painted whole onto the scratch and
// only the region taken back.
void repaintRegion(SDL_Renderer* renderer, std::span<const DrawCommand> commands, const Viewport& viewport,
                   TextureResolver& textures, const SDL_Rect& region, const RegionTools& tools);
// A whole frame: cleared, then every command.
void drawFrame(SDL_Renderer* renderer, const std::vector<DrawCommand>& commands, const Viewport& viewport,
               TextureResolver& textures);

}  // namespace platform::sdl
