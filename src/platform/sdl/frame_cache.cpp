#include "platform/sdl/frame_cache.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <span>

namespace platform::sdl {
namespace {

// The window's size and bars count too: the cache holds window pixels.
bool sameViewport(const Viewport& a, const Viewport& b) { return a == b; }

bool meets(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  return a && b && SDL_HasIntersection(&*a, &*b) == SDL_TRUE;
}

// Regions that overlap or lie close are merged (each region costs its own
// pass over the commands, or its own update of the window), and all of them
// when there are many.
constexpr std::size_t kMaxRegions = 32;
// Pixels a merge may add beyond the two regions' own.
constexpr long kMergeSlack = 8L * 8L;

long area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

bool close(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return SDL_HasIntersection(&a, &b) == SDL_TRUE || area(both) <= area(a) + area(b) + kMergeSlack;
}

SDL_Rect boundsOf(const std::vector<SDL_Rect>& regions) {
  SDL_Rect all = regions.front();
  for (const SDL_Rect& region : regions) {
    SDL_UnionRect(&all, &region, &all);
  }
  return all;
}

void addRegion(std::vector<SDL_Rect>& regions, SDL_Rect region) {
  for (auto at = regions.begin(); at != regions.end();) {
    if (close(*at, region)) {
      SDL_UnionRect(&*at, &region, &region);
      regions.erase(at);
      at = regions.begin();  // the grown region may now reach others
    } else {
      ++at;
    }
  }
  regions.push_back(region);
  if (regions.size() > kMaxRegions) {
    regions = {boundsOf(regions)};
  }
}

// The output's own pixel format, so that painting into a cache rounds as
// painting onto the output does.
Uint32 outputFormat(const RenderContext& context) {
  if (const SDL_Surface* surface = context.outputSurface()) {
    return surface->format->format;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

struct FrameCache::Target {
  Target(SDL_Renderer* renderer, Uint32 format, int width, int height)
      : texture(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height)) {
    if (texture != nullptr) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
  }
  ~Target() {
    if (texture != nullptr) {
      SDL_DestroyTexture(texture);
    }
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  SDL_Texture* texture;
};

// One draw's view of its commands.
struct FrameCache::Frame {
  const std::vector<DrawCommand>& commands;
  const Viewport& viewport;
  TextureResolver& textures;
  std::vector<DrawKey> keys;
  std::vector<std::optional<SDL_Rect>> boxes;
  std::vector<char> cached;      // unchanged in the cache
  std::vector<int> ages;         // draws unchanged
  std::vector<SDL_Rect> damage;  // apart from one another

  void addDamage(const std::optional<SDL_Rect>& box) {
    if (box) {
      addRegion(damage, *box);
    }
  }
};

FrameCache::FrameCache(RenderContextPtr context, Repaint repaint, Output output)
    : context_(std::move(context)), repaint_(repaint), output_(output) {
  if (repaint_ == Repaint::Automatic) {
    repaint_ = context_->software() ? Repaint::ExactRegions : Repaint::ClippedRegions;
  }
  if (repaint_ == Repaint::ExactRegions) {
    copies_ = std::make_unique<ScaledCopies>(context_->renderer());
  }
}

FrameCache::~FrameCache() = default;

void FrameCache::dropCaches() {
  outputHoldsLast_ = false;
  cache_.reset();
  scratch_.reset();
  black_.reset();
  base_.reset();
  baseKeys_.clear();
  cached_.clear();
}

bool FrameCache::fitTargets(const Viewport& viewport) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(context_->renderer(), &width, &height) != 0) {
    return false;
  }
  const bool sameOutput = width == width_ && height == height_ && sameViewport(viewport, viewport_);
  if (sameOutput && (cache_ || noTargets_)) {
    return cache_ != nullptr;
  }
  dropCaches();
  noTargets_ = false;
  width_ = width;
  height_ = height;
  SDL_Renderer* renderer = context_->renderer();
  const Uint32 format = outputFormat(*context_);
  cache_ = std::make_unique<Target>(renderer, format, width, height);
  const bool exact = repaint_ == Repaint::ExactRegions;
  if (exact) {
    // Room for a few screens of stretched pictures, whatever the size.
    const std::size_t screen = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    copies_->setBudget(std::max(ScaledCopies::kDefaultBudget, 4 * screen));
    scratch_ = std::make_unique<Target>(renderer, format, width, height);
    base_ = std::make_unique<Target>(renderer, format, width, height);
    black_ = std::make_unique<Target>(renderer, format, 1, 1);
  }
  const auto cleared = [renderer](const std::unique_ptr<Target>& target) {
    if (target->texture == nullptr || SDL_SetRenderTarget(renderer, target->texture) != 0) {
      return false;
    }
    clearFrame(renderer);
    return true;
  };
  if (!cleared(cache_) || (exact && (!cleared(black_) || scratch_->texture == nullptr || base_->texture == nullptr))) {
    // Said once for this size; every frame is then drawn whole.
    std::cerr << "no frame cache, drawing every frame whole: " << SDL_GetError() << "\n";
    SDL_SetRenderTarget(renderer, nullptr);
    dropCaches();
    noTargets_ = true;
    return false;
  }
  SDL_SetRenderTarget(renderer, nullptr);
  return true;
}

void FrameCache::noteCommands(Frame& frame) {
  ++draws_;
  frame.boxes.reserve(frame.commands.size());
  frame.ages.reserve(frame.commands.size());
  for (std::size_t i = 0; i < frame.commands.size(); ++i) {
    const DrawKey& key = frame.commands[i].key;
    frame.boxes.push_back(paintedPixels(frame.commands[i], frame.viewport));
    Seen& seen = seen_[key.node];
    const bool same = seen.draw == draws_ - 1 && seen.stamp == key.stamp;
    seen = {key.stamp, same ? seen.age + 1 : 0, i, draws_};
    frame.ages.push_back(seen.age);
  }
  // Forget the nodes that are gone, now and then rather than every draw.
  if (seen_.size() > 2 * frame.commands.size() + 64) {
    std::erase_if(seen_, [this](const auto& entry) { return entry.second.draw != draws_; });
  }
}

// Cached commands that are still in the frame, unchanged and in order,
// stay; the pixels of the others are damaged.
void FrameCache::matchCache(Frame& frame) {
  std::optional<std::size_t> last;
  for (const Entry& entry : cached_) {
    const auto found = seen_.find(entry.key.node);
    const bool present = found != seen_.end() && found->second.draw == draws_;
    const std::size_t at = present ? found->second.index : 0;
    const bool kept = present && frame.keys[at] == entry.key && (!last || at > *last);
    if (kept) {
      frame.cached[at] = 1;
      last = at;
    } else {
      frame.addDamage(entry.box);
    }
  }
}

void FrameCache::draw(const std::vector<DrawCommand>& commands, const Viewport& viewport,
                      TextureResolver& textures) {
  SDL_Renderer* renderer = context_->renderer();
  Frame frame{commands, viewport, textures, drawKeys(commands), {}, std::vector<char>(commands.size(), 0), {}, {}};
  noteCommands(frame);
  const bool fits = fitTargets(viewport);
  viewport_ = viewport;
  drawn_ = true;
  changed_.reset();
  if (!fits) {
    drawFrame(renderer, commands, viewport, textures);
  } else {
    paintChangedRegions(frame);
  }
  previous_ = std::move(frame.keys);
}

// The pixels of what went, changed or came are painted anew, with every
// command that meets them.
void FrameCache::paintChangedRegions(Frame& frame) {
  matchCache(frame);
  cached_.clear();
  for (std::size_t i = 0; i < frame.keys.size(); ++i) {
    if (frame.cached[i] == 0) {
      frame.addDamage(frame.boxes[i]);
    }
    cached_.push_back({frame.keys[i], frame.boxes[i]});
  }
  if (!baseKeys_.empty() &&
      (frame.keys.size() < baseKeys_.size() || !std::equal(baseKeys_.begin(), baseKeys_.end(), frame.keys.begin()))) {
    baseKeys_.clear();
  }
  const SDL_Rect output{0, 0, width_, height_};
  std::vector<SDL_Rect> regions;
  for (const SDL_Rect& region : frame.damage) {
    SDL_Rect damaged{};
    if (SDL_IntersectRect(&region, &output, &damaged) == SDL_TRUE) {
      paintRegion(frame, damaged);
      regions.push_back(damaged);
    }
  }
  if (base_) {
    extendBase(frame);
  }
  SDL_SetRenderTarget(context_->renderer(), nullptr);
  if (copies_) {
    copies_->trim();
  }
  showRegions(regions);
}

// The bottom commands that have not changed for a while join the base, on
// top of those it holds: painted whole, as the plain drawing does.
void FrameCache::extendBase(const Frame& frame) {
  const std::size_t begin = baseKeys_.size();
  std::size_t end = begin;
  while (end < frame.keys.size() && frame.ages[end] >= kBaseAge) {
    ++end;
  }
  if (end == begin) {
    return;
  }
  SDL_Renderer* renderer = context_->renderer();
  SDL_SetRenderTarget(renderer, base_->texture);
  if (begin == 0) {
    clearFrame(renderer);
  }
  const std::span<const DrawCommand> joining(frame.commands.data() + begin, end - begin);
  drawCommands(renderer, joining, frame.viewport, frame.textures);
  baseKeys_.insert(baseKeys_.end(), frame.keys.begin() + static_cast<std::ptrdiff_t>(begin),
                   frame.keys.begin() + static_cast<std::ptrdiff_t>(end));
}

void FrameCache::paintRegion(const Frame& frame, const SDL_Rect& region) {
  SDL_Renderer* renderer = context_->renderer();
  SDL_SetRenderTarget(renderer, cache_->texture);
  // Above the base when there is one: it holds what lies under them.
  const std::size_t first = baseKeys_.size();
  std::vector<DrawCommand> meeting;
  for (std::size_t i = first; i < frame.keys.size(); ++i) {
    if (meets(frame.boxes[i], region)) {
      meeting.push_back(frame.commands[i]);
    }
  }
  if (copies_) {
    repaintRegion(renderer, meeting, frame.viewport, frame.textures, region,
                  {*copies_, black_->texture, scratch_->texture, first > 0 ? base_->texture : nullptr});
    return;
  }
  clearRect(renderer, region);
  drawCommands(renderer, meeting, frame.viewport, frame.textures, region);
}

// An output that holds the last frame takes only the repainted regions.
void FrameCache::showRegions(const std::vector<SDL_Rect>& regions) {
  SDL_Renderer* renderer = context_->renderer();
  if (!outputHoldsLast_) {
    SDL_RenderCopy(renderer, cache_->texture, nullptr, nullptr);
    outputHoldsLast_ = output_ == Output::Kept;
    return;
  }
  for (const SDL_Rect& region : regions) {
    SDL_RenderCopy(renderer, cache_->texture, &region, &region);
  }
  changed_ = regions;
}

void FrameCache::forget() {
  dropCaches();
  drawn_ = false;
}

bool FrameCache::drewAt(const Viewport& viewport) const { return drawn_ && sameViewport(viewport, viewport_); }

bool FrameCache::unchanged(const std::vector<DrawCommand>& commands, const Viewport& viewport) const {
  return drewAt(viewport) && drawKeys(commands) == previous_;
}

}  // namespace platform::sdl
