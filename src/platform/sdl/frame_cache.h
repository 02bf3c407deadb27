#pragma once

// Draws frames through cached pictures of what rests.
//
// The frame cache is an output-sized render target holding every resting
// command of the frame painted in order over black; a frame is one copy of
// it with the live commands (what moved since the last frame: a dragged
// card, its shadow, a sparkle) painted on top. Painting the live commands
// last gives the very pixels of painting everything in order as long as no
// cached command that comes after a live one touches the same pixels, so
// such a command is live too. Commands come into the cache the frame after
// they came to rest; a cached command that changed, went or came under a
// live one is taken out and its pixels are painted anew from what lies
// beneath (a repair), never the whole frame.
//
// A repair paints the cached commands that meet the damaged pixels onto a
// scratch target and copies back only those pixels: painting clipped would
// sample scaled pictures at other places. It starts from the base, a
// second cache of the bottom commands that have not changed for a while
// (the background and whatever rests with it), so that a repair need not
// paint the whole background again. A resize or another viewport starts
// all over.
//
// Where clipping leaves every pixel as painting whole would (the GPU
// renderers: a scissor does not move where a picture is sampled), none of
// that is needed: every command stays in the cache, and the pixels of what
// changed, went or came are painted anew, clipped to them, with everything
// that meets them.
//
// An output that keeps its pixels from one frame to the next (a window
// surface) needs only the changed regions copied from the cache, and the
// window only those regions shown (changedRegions).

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
#include "platform/sdl/sdl_texture.h"

namespace platform::sdl {

class FrameCache {
 public:
  // Draws a command has to stay unchanged before it may join the base.
  static constexpr int kBaseAge = 45;

  enum class Repaint {
    Automatic,       // by the renderer: LiveOnTop for software, else ClippedRegions
    LiveOnTop,       // what moves painted whole over the cache each frame
    ClippedRegions,  // every command cached, changed pixels painted anew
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

 private:
  struct Target;
  struct Entry {
    DrawKey key;
    std::optional<SDL_Rect> box;
  };
  struct Frame;

  bool fitTargets(const Viewport& viewport);
  void paintLiveOnTop(Frame& frame);
  void copyCacheOut(const Frame& frame, const std::vector<std::optional<SDL_Rect>>& live);
  void paintChangedRegions(Frame& frame);
  void dropCaches();
  void matchCache(Frame& frame);
  void takeOutCoveredCommands(Frame& frame);
  void repair(Frame& frame);
  void extendBase(Frame& frame);
  void extendCache(Frame& frame);
  void paintOnto(Target& target, const Frame& frame, const std::vector<std::size_t>& which);

  RenderContextPtr context_;
  Repaint repaint_;
  Output output_;
  bool outputHoldsLast_ = false;
  std::optional<std::vector<SDL_Rect>> changed_;
  std::vector<std::optional<SDL_Rect>> lastLive_;  // where the last draw painted live commands
  std::unique_ptr<Target> cache_;
  std::unique_ptr<Target> base_;
  std::unique_ptr<Target> scratch_;
  int width_ = 0;
  int height_ = 0;
  Viewport viewport_;
  bool drawn_ = false;
  bool noTargets_ = false;  // the renderer made no render target at this size
  std::vector<Entry> cached_;        // the commands painted into the cache, in order
  std::vector<DrawKey> baseKeys_;    // ... these ones
  std::vector<DrawKey> previous_;    // the last frame's commands
  // What each node's command was at its last draw, by node id.
  struct Seen {
    std::uint64_t stamp = 0;
    int age = 0;             // draws unchanged
    std::size_t index = 0;   // its place in that draw
    std::uint64_t draw = 0;  // the draw
  };
  void noteCommands(Frame& frame);
  std::unordered_map<std::uint64_t, Seen> seen_;
  std::uint64_t draws_ = 0;
};

}  // namespace platform::sdl
