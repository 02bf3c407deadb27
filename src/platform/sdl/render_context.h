#pragma once

// One SDL renderer shared by everything drawn with it. Textures keep the
// context alive, so a texture that outlives the window is still destroyed
// before its renderer, never after.

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform::sdl {

class RenderContext {
 public:
  // Takes ownership of the renderer and of the window or surface it draws to
  // (either may be null).
  RenderContext(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
      : renderer_(renderer), window_(window), surface_(surface) {}
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  SDL_Surface* surface() const { return surface_; }
  // Whether the renderer draws with the CPU into memory.
  bool software() const;
  // The surface the renderer draws on: its own, or the window's for a
  // software renderer on a window (SDL may replace that one on a resize);
  // null for a GPU renderer.
  SDL_Surface* outputSurface() const;

 private:
  SDL_Renderer* renderer_;
  SDL_Window* window_;
  SDL_Surface* surface_;
};

using RenderContextPtr = std::shared_ptr<RenderContext>;

}  // namespace platform::sdl
