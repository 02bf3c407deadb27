#pragma once

// Draws frames through a cached picture of the whole frame.
//
// The frame cache is an output-sized render target holding the last frame.
// A command that is still in the frame, unchanged and in the same order,
// stays as it is; where a command changed, went or came (its pixels then
// and now), the cache is painted anew with every command that meets those
// pixels, clipped to them. The output takes a copy of the cache: all of it,
// or, when it still holds the last frame (a window surface), only the
// repainted regions (changedRegions).
//
// Clipped painting leaves every pixel as painting whole would on the GPU
// renderers (a scissor does not move where a picture is sampled). SDL's
// software renderer samples a scaled picture at other places when it is
// cut, so there scaled pictures are painted from copies stretched once
// (ScaledCopies), and the rare picture SDL cuts before it stretches is
// painted whole onto a scratch target (repaintRegion). What lies under the
// opaque part of a picture above it is not painted at all, and a region
// starts from the base, a second cache of the bottom commands that have not
// changed for a while, rather than from black and everything above it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/viewport.h"
#include "platform/sdl/draw_executor.h"
#include "platform/sdl/render_context.h"
#include "platform/sdl/scaled_copies.h"
#include "platform/sdl/sdl_texture.h"

namespace platform::sdl {

class FrameCache {
 public:
  // Draws a command has to stay unchanged before it may join the base.
  static constexpr int kBaseAge = 45;

  enum class Repaint {
    Automatic,       // by the renderer: ExactRegions for software, else ClippedRegions
    ClippedRegions,  // changed pixels painted anew, clipped to them
    ExactRegions,    // so too, with scaled copies and a scratch (software)
  };

  enum class Output {
    Replaced,  // undefined after a present (a GPU back buffer): copied whole
    Kept,      // holds the last frame until drawn over (a window surface)
  };

  explicit FrameCache(RenderContextPtr context, Repaint repaint = Repaint::Automatic,
                      Output output = Output::Replaced);
  ~FrameCache();
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;

  // Paints the frame onto the renderer's output (not presented).
  void draw(const std::vector<DrawCommand>& commands, const Viewport& viewport, TextureResolver& textures);
  // Whether the last draw was at this viewport.
  bool drewAt(const Viewport& viewport) const;
  // Whether the last draw painted these very commands at this viewport.
  bool unchanged(const std::vector<DrawCommand>& commands, const Viewport& viewport) const;
  // The output pixels the last draw changed; nothing when it may have
  // changed them all.
  const std::optional<std::vector<SDL_Rect>>& changedRegions() const { return changed_; }
  // The output no longer holds the last frame (a new window surface): the
  // next draw paints all of it.
  void outputLost() { outputHoldsLast_ = false; }
  // Drops every cached picture (their render targets lost what they held).
  void forget();
  // Commands the cache holds (for tests and benchmarks).
  std::size_t cachedCommands() const { return cached_.size(); }
  // Bytes of scaled copies kept (software only).
  std::size_t scaledCopyBytes() const { return copies_ ? copies_->bytes() : 0; }

 private:
  struct Target;
  struct Entry {
    DrawKey key;
    std::optional<SDL_Rect> box;
  };
  struct Frame;

  bool fitTargets(const Viewport& viewport);
  void dropCaches();
  void noteCommands(Frame& frame);
  void matchCache(Frame& frame);
  void paintChangedRegions(Frame& frame);
  void paintRegion(const Frame& frame, const SDL_Rect& region);
  void extendBase(const Frame& frame);
  void showRegions(const std::vector<SDL_Rect>& regions);

  RenderContextPtr context_;
  Repaint repaint_;
  Output output_;
  bool outputHoldsLast_ = false;
  std::optional<std::vector<SDL_Rect>> changed_;
  std::unique_ptr<Target> cache_;
  std::unique_ptr<Target> scratch_;       // for ExactRegions
  // For ExactRegions: the bottom commands that have rested a while,
  // painted alone, so that a region is repainted from them up.
  std::unique_ptr<Target> base_;
  std::vector<DrawKey> baseKeys_;
  std::unique_ptr<Target> black_;         // one black pixel, for ExactRegions
  std::unique_ptr<ScaledCopies> copies_;  // for ExactRegions
  int width_ = 0;
  int height_ = 0;
  Viewport viewport_;
  bool drawn_ = false;
  bool noTargets_ = false;      // the renderer made no render target at this size
  std::vector<Entry> cached_;   // the commands painted into the cache, in order
  std::vector<DrawKey> previous_;  // the last frame's commands
  // Where each node's command was at its last draw, by node id.
  struct Seen {
    std::uint64_t stamp = 0;
    int age = 0;             // draws unchanged
    std::size_t index = 0;   // its place in that draw
    std::uint64_t draw = 0;  // the draw
  };
  std::unordered_map<std::uint64_t, Seen> seen_;
  std::uint64_t draws_ = 0;
};

}  // namespace platform::sdl
