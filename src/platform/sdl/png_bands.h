#pragma once

// Reads a PNG straight into a texture, a band of rows at a time, so that a
// picture's decoded pixels never sit in memory whole beside the texture
// made of them (a 2048 x 2048 sheet would hold 16 MB twice while it is
// handed over).

#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

// A static RGBA texture of the file's picture; null when the file is not a
// PNG that this reads (interlaced, say) or is broken, for the caller to
// fall back on a whole-file loader.
SDL_Texture* loadPngInBands(SDL_Renderer* renderer, const std::string& path);

}  // namespace platform::sdl
