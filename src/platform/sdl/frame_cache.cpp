#include "platform/sdl/frame_cache.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

namespace platform::sdl {
namespace {

// The window's size and bars count too: the cache holds window pixels.
bool sameViewport(const Viewport& a, const Viewport& b) { return a == b; }

bool startsWith(const std::vector<DrawKey>& keys, const std::vector<DrawKey>& prefix) {
  return prefix.size() <= keys.size() && std::equal(prefix.begin(), prefix.end(), keys.begin());
}

bool meets(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  return a && b && SDL_HasIntersection(&*a, &*b) == SDL_TRUE;
}

// Regions that overlap or lie close are merged (each region costs its own
// pass over the commands, or its own update of the window), and all of them
// when there are many.
constexpr std::size_t kMaxRegions = 8;
// Pixels a merge may add beyond the two regions' own.
constexpr long kMergeSlack = 128L * 128L;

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
  std::vector<int> ages;     // draws unchanged; 0 for a new or changed command
  std::vector<char> cached;  // painted into the cache
  std::vector<SDL_Rect> damage;  // apart from one another

  void addDamage(const std::optional<SDL_Rect>& box) {
    if (box) {
      addRegion(damage, *box);
    }
  }
  std::vector<Entry> cachedEntries() const {
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (cached[i] != 0) {
        entries.push_back({keys[i], boxes[i]});
      }
    }
    return entries;
  }
};

FrameCache::FrameCache(RenderContextPtr context, Repaint repaint, Output output)
    : context_(std::move(context)), repaint_(repaint), output_(output) {
  if (repaint_ == Repaint::Automatic) {
    repaint_ = context_->software() ? Repaint::LiveOnTop : Repaint::ClippedRegions;
  }
}

FrameCache::~FrameCache() = default;

void FrameCache::dropCaches() {
  outputHoldsLast_ = false;
  cache_.reset();
  base_.reset();
  scratch_.reset();
  cached_.clear();
  baseKeys_.clear();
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
  // Only painting what moves over the cache repairs from the base.
  const bool repairs = repaint_ == Repaint::LiveOnTop;
  if (repairs) {
    base_ = std::make_unique<Target>(renderer, format, width, height);
    scratch_ = std::make_unique<Target>(renderer, format, width, height);
  }
  if (cache_->texture == nullptr || (repairs && (base_->texture == nullptr || scratch_->texture == nullptr)) ||
      SDL_SetRenderTarget(renderer, cache_->texture) != 0) {
    // Said once for this size; every frame is then drawn whole.
    std::cerr << "no frame cache, drawing every frame whole: " << SDL_GetError() << "\n";
    dropCaches();
    noTargets_ = true;
    return false;
  }
  clearFrame(renderer);
  SDL_SetRenderTarget(renderer, nullptr);
  return true;
}

void FrameCache::paintOnto(Target& target, const Frame& frame, const std::vector<std::size_t>& which) {
  if (which.empty()) {
    return;
  }
  SDL_Renderer* renderer = context_->renderer();
  SDL_SetRenderTarget(renderer, target.texture);
  std::vector<DrawCommand> commands;
  commands.reserve(which.size());
  for (const std::size_t i : which) {
    commands.push_back(frame.commands[i]);
  }
  drawCommands(renderer, commands, frame.viewport, frame.textures);
  SDL_SetRenderTarget(renderer, nullptr);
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

// A cached command over pixels of a live one beneath it must be painted
// after it: it becomes live too, and so on upwards.
void FrameCache::takeOutCoveredCommands(Frame& frame) {
  std::vector<std::optional<SDL_Rect>> live;
  for (std::size_t i = 0; i < frame.keys.size(); ++i) {
    const auto& box = frame.boxes[i];
    if (frame.cached[i] != 0) {
      const bool covered = std::any_of(live.begin(), live.end(), [&](const auto& l) { return meets(l, box); });
      if (!covered) {
        continue;
      }
      frame.cached[i] = 0;
      frame.addDamage(box);
    }
    if (box) {
      live.push_back(box);
    }
  }
  cached_ = frame.cachedEntries();
}

void FrameCache::repair(Frame& frame) {
  if (frame.damage.empty()) {
    return;
  }
  const SDL_Rect output{0, 0, width_, height_};
  const SDL_Rect bounds = boundsOf(frame.damage);
  SDL_Rect damaged{};
  if (SDL_IntersectRect(&bounds, &output, &damaged) == SDL_FALSE) {
    return;
  }
  SDL_Renderer* renderer = context_->renderer();
  SDL_SetRenderTarget(renderer, scratch_->texture);
  const bool fromBase = !baseKeys_.empty() && startsWith(frame.keys, baseKeys_) &&
                        std::all_of(frame.cached.begin(), frame.cached.begin() + static_cast<std::ptrdiff_t>(baseKeys_.size()),
                                    [](char c) { return c != 0; });
  const std::size_t start = fromBase ? baseKeys_.size() : 0;
  if (fromBase) {
    SDL_RenderCopy(renderer, base_->texture, &damaged, &damaged);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &damaged);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  std::vector<std::size_t> meeting;
  for (std::size_t i = start; i < frame.keys.size(); ++i) {
    if (frame.cached[i] != 0 && meets(frame.boxes[i], damaged)) {
      meeting.push_back(i);
    }
  }
  // Whole pictures onto the scratch target; only the damaged pixels back.
  paintOnto(*scratch_, frame, meeting);
  SDL_SetRenderTarget(renderer, cache_->texture);
  SDL_RenderCopy(renderer, scratch_->texture, &damaged, &damaged);
  SDL_SetRenderTarget(renderer, nullptr);
}

void FrameCache::extendBase(Frame& frame) {
  if (!startsWith(frame.keys, baseKeys_)) {
    baseKeys_.clear();
  }
  const std::size_t begin = baseKeys_.size();
  std::size_t end = begin;
  while (end < frame.keys.size() && frame.ages[end] >= kBaseAge && frame.cached[end] != 0) {
    ++end;
  }
  if (end == begin) {
    return;
  }
  SDL_Renderer* renderer = context_->renderer();
  if (begin == 0) {
    SDL_SetRenderTarget(renderer, base_->texture);
    clearFrame(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
  }
  std::vector<std::size_t> which;
  for (std::size_t i = begin; i < end; ++i) {
    which.push_back(i);
    baseKeys_.push_back(frame.keys[i]);
  }
  paintOnto(*base_, frame, which);
}

// A command that rests may join the cache when it can be painted over it
// now: no cached command after it and no live one before it meets it.
void FrameCache::extendCache(Frame& frame) {
  std::vector<std::size_t> cachedAt;
  for (std::size_t i = 0; i < frame.keys.size(); ++i) {
    if (frame.cached[i] != 0) {
      cachedAt.push_back(i);
    }
  }
  std::vector<std::optional<SDL_Rect>> liveBefore;
  std::vector<std::size_t> joining;
  auto laterCached = cachedAt.begin();
  for (std::size_t i = 0; i < frame.keys.size(); ++i) {
    while (laterCached != cachedAt.end() && *laterCached <= i) {
      ++laterCached;
    }
    if (frame.cached[i] != 0) {
      continue;
    }
    const auto& box = frame.boxes[i];
    const bool joins = frame.ages[i] >= 1 &&
                       std::none_of(liveBefore.begin(), liveBefore.end(), [&](const auto& l) { return meets(l, box); }) &&
                       std::none_of(laterCached, cachedAt.end(), [&](std::size_t j) { return meets(frame.boxes[j], box); });
    if (joins) {
      joining.push_back(i);
      frame.cached[i] = 1;
    } else if (box) {
      liveBefore.push_back(box);
    }
  }
  paintOnto(*cache_, frame, joining);
  cached_ = frame.cachedEntries();
}

void FrameCache::noteCommands(Frame& frame) {
  ++draws_;
  frame.boxes.reserve(frame.commands.size());
  frame.ages.reserve(frame.commands.size());
  for (std::size_t i = 0; i < frame.commands.size(); ++i) {
    const DrawCommand& command = frame.commands[i];
    frame.boxes.push_back(paintedPixels(command, frame.viewport));
    Seen& seen = seen_[command.key.node];
    const bool same = seen.draw == draws_ - 1 && seen.stamp == command.key.stamp;
    seen = {command.key.stamp, same ? seen.age + 1 : 0, i, draws_};
    frame.ages.push_back(seen.age);
  }
  // Forget the nodes that are gone, now and then rather than every draw.
  if (seen_.size() > 2 * frame.commands.size() + 64) {
    std::erase_if(seen_, [this](const auto& entry) { return entry.second.draw != draws_; });
  }
}

void FrameCache::draw(const std::vector<DrawCommand>& commands, const Viewport& viewport,
                      TextureResolver& textures) {
  SDL_Renderer* renderer = context_->renderer();
  Frame frame{commands, viewport, textures, drawKeys(commands), {}, {}, std::vector<char>(commands.size(), 0), {}};
  noteCommands(frame);
  const bool fits = fitTargets(viewport);
  viewport_ = viewport;
  drawn_ = true;
  changed_.reset();
  if (!fits) {
    drawFrame(renderer, commands, viewport, textures);
    previous_ = std::move(frame.keys);
    return;
  }
  if (repaint_ == Repaint::ClippedRegions) {
    paintChangedRegions(frame);
  } else {
    paintLiveOnTop(frame);
  }
  previous_ = std::move(frame.keys);
}

void FrameCache::paintLiveOnTop(Frame& frame) {
  matchCache(frame);
  takeOutCoveredCommands(frame);
  repair(frame);
  extendBase(frame);
  extendCache(frame);
  std::vector<DrawCommand> live;
  std::vector<std::optional<SDL_Rect>> liveBoxes;
  for (std::size_t i = 0; i < frame.commands.size(); ++i) {
    if (frame.cached[i] == 0) {
      live.push_back(frame.commands[i]);
      liveBoxes.push_back(frame.boxes[i]);
    }
  }
  copyCacheOut(frame, liveBoxes);
  drawCommands(context_->renderer(), live, frame.viewport, frame.textures);
  lastLive_ = std::move(liveBoxes);
  outputHoldsLast_ = output_ == Output::Kept;
}

// On an output that still holds the last frame, only what differs from it
// changes: the repaired pixels and where live commands were and are now.
void FrameCache::copyCacheOut(const Frame& frame, const std::vector<std::optional<SDL_Rect>>& live) {
  SDL_Renderer* renderer = context_->renderer();
  if (!outputHoldsLast_) {
    SDL_RenderCopy(renderer, cache_->texture, nullptr, nullptr);
    return;
  }
  std::vector<SDL_Rect> regions;
  if (!frame.damage.empty()) {
    addRegion(regions, boundsOf(frame.damage));
  }
  for (const auto& box : lastLive_) {
    if (box) {
      addRegion(regions, *box);
    }
  }
  for (const auto& box : live) {
    if (box) {
      addRegion(regions, *box);
    }
  }
  const SDL_Rect output{0, 0, width_, height_};
  std::vector<SDL_Rect> changed;
  for (const SDL_Rect& region : regions) {
    SDL_Rect inside{};
    if (SDL_IntersectRect(&region, &output, &inside) == SDL_TRUE) {
      SDL_RenderCopy(renderer, cache_->texture, &inside, &inside);
      changed.push_back(inside);
    }
  }
  changed_ = std::move(changed);
}

// The pixels of what went, changed or came are painted anew from black,
// with every command that meets them, clipped to them.
void FrameCache::paintChangedRegions(Frame& frame) {
  matchCache(frame);
  for (std::size_t i = 0; i < frame.keys.size(); ++i) {
    if (frame.cached[i] == 0) {
      frame.addDamage(frame.boxes[i]);
      frame.cached[i] = 1;
    }
  }
  cached_ = frame.cachedEntries();
  SDL_Renderer* renderer = context_->renderer();
  const SDL_Rect output{0, 0, width_, height_};
  SDL_SetRenderTarget(renderer, cache_->texture);
  for (const SDL_Rect& region : frame.damage) {
    SDL_Rect damaged{};
    if (SDL_IntersectRect(&region, &output, &damaged) == SDL_FALSE) {
      continue;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &damaged);
    std::vector<DrawCommand> meeting;
    for (std::size_t i = 0; i < frame.keys.size(); ++i) {
      if (meets(frame.boxes[i], damaged)) {
        meeting.push_back(frame.commands[i]);
      }
    }
    drawCommands(renderer, meeting, frame.viewport, frame.textures, damaged);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, cache_->texture, nullptr, nullptr);
}

void FrameCache::forget() {
  dropCaches();
  lastLive_.clear();
  drawn_ = false;
}

bool FrameCache::drewAt(const Viewport& viewport) const { return drawn_ && sameViewport(viewport, viewport_); }

bool FrameCache::unchanged(const std::vector<DrawCommand>& commands, const Viewport& viewport) const {
  return drewAt(viewport) && drawKeys(commands) == previous_;
}

}  // namespace platform::sdl
