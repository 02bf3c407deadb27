#pragma once

// Drawing without a display: a software renderer on a pixel buffer that runs
// the same draw commands as the window, for screenshots of headless runs
// and visual review. Works with SDL's dummy video driver or none at all.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/display/stage.h"
#include "platform/display/texture.h"
#include "platform/runtime/platform.h"
#include "platform/sdl/frame_cache.h"
#include "platform/sdl/sdl_texture.h"

namespace platform::sdl {

struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;
  bool operator==(const Rgba&) const = default;
};

class Offscreen {
 public:
  // What the buffer stands for.
  enum class Buffer {
    Picture,        // RGBA pixels, for screenshots
    WindowSurface,  // a window's surface as X11 gives it: RGB888, kept from one frame to the next
  };

  Offscreen(int pixelWidth, int pixelHeight, FrameCache::Repaint repaint = FrameCache::Repaint::Automatic,
            Buffer buffer = Buffer::Picture);

  // False (with a message on stderr) when the buffer could not be made.
  bool valid() const { return context_ != nullptr; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }

  // A loader whose textures belong to this renderer (others are reloaded
  // from their files when drawn).
  std::unique_ptr<TextureLoader> textureLoader() const;

  // The stage as a window of this pixel size shows it.
  void draw(const Stage& stage);
  // The same picture drawn as the window draws it, through a frame cache
  // kept from one call to the next (FrameCache).
  void drawCached(const Stage& stage);
  std::size_t cachedCommands() const;
  // Pixels the last cached draw changed on a window-surface buffer;
  // nothing when it may have changed them all.
  std::optional<long> changedPixels() const;
  // Copies one texture of the buffer's size onto it: the least a drawn
  // frame costs, the floor that benchmarks measure frames against.
  void copyBufferSizedTexture();
  Rgba pixel(int x, int y) const;
  // Pixels that differ from another buffer's (all of them when the sizes do).
  long differingPixels(const Offscreen& other) const;
  bool writePng(const std::filesystem::path& path) const;

 private:
  int width_;
  int height_;
  RenderContextPtr context_;
  std::unique_ptr<TextureResolver> textures_;
  std::unique_ptr<FrameCache> cache_;
  DrawListCache drawLists_;  // for the cached drawing only
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> floorTexture_;
};

// Draws the stage into a fresh buffer of this size and writes it as a PNG.
bool writeScreenshot(const Stage& stage, const std::filesystem::path& path, int pixelWidth = 960,
                     int pixelHeight = 640);
inline bool writeScreenshot(Platform& platform, const std::filesystem::path& path, int pixelWidth = 960,
                            int pixelHeight = 640) {
  return writeScreenshot(platform.stage(), path, pixelWidth, pixelHeight);
}

}  // namespace platform::sdl
