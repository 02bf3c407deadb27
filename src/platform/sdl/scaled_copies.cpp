/*
 * Keeps stretched textures in a hash map, beside a list of their keys ordered by last use. A
 * request that misses goes through make() for the stretch and opaquePart() for the readback, then
 * enters the map, the list and the byte count together; these three must stay in step. Making a
 * copy evicts nothing, so the total may pass the budget until trim() runs, and textures handed out
 * earlier in a frame stay usable.
 */
#include "platform/sdl/scaled_copies.h"

#include <functional>
#include <vector>

namespace platform::sdl {

// The picture's name is compared, not the texture pointer, so a texture recreated under the same
// name still finds its old copies.
bool ScaledCopies::Key::operator==(const Key& other) const {
  return picture == other.picture && SDL_RectEquals(&source, &other.source) == SDL_TRUE && width == other.width &&
         height == other.height;
}

std::size_t ScaledCopies::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<std::string>{}(key.picture);
  for (const int value : {key.source.x, key.source.y, key.source.w, key.source.h, key.width, key.height}) {
    // Multiplying before each xor makes the order of the values count, so 30 x 15 and 15 x 30 do
    // not simply cancel to one hash.
    hash = hash * 1000003u ^ std::hash<int>{}(value);
  }
  return hash;
}

// The renderer must still be alive here, because destroying an SDL renderer also frees its
// textures.
ScaledCopies::~ScaledCopies() { clear(); }

void ScaledCopies::clear() {
  for (auto& [key, kept] : copies_) {
    SDL_DestroyTexture(kept.copy.texture);
  }
  copies_.clear();
  recency_.clear();
  bytes_ = 0;
}

ScaledCopies::Copy ScaledCopies::copyOf(SDL_Texture* texture, const std::string& picture, const SDL_Rect& source,
                                        int width, int height) {
  Key key{picture, source, width, height};
  if (const auto found = copies_.find(key); found != copies_.end()) {
    // Splicing moves the node without invalidating iterators, so the one stored in the map entry
    // stays good.
    recency_.splice(recency_.begin(), recency_, found->second.recency);
    return found->second.copy;
  }
  // Counted at four bytes a pixel whatever the texture's real format: 30 x 15 counts as 1800.
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (bytes > budget_) {
    return {};
  }
  SDL_Texture* made = make(texture, source, width, height);
  if (made == nullptr) {
    return {};
  }
  const Copy copy{made, opaquePart(made, width, height)};
  // The key goes into the list as a copy first, because the map entry needs the new node's
  // iterator and then takes the key itself by move.
  recency_.push_front(key);
  copies_.emplace(std::move(key), Kept{copy, bytes, recency_.begin()});
  bytes_ += bytes;
  return copy;
}

namespace {

// The largest rectangle under a histogram of opaque run heights, row by
// row: the classic stack walk.
SDL_Rect largestOpaqueRectangle(const std::vector<Uint8>& alpha, int width, int height) {
  // The extra last column stays at height 0, so the walk at x == width pops every column still on
  // the stack.
  std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);
  SDL_Rect best{};
  long bestArea = 0;
  std::vector<int> stack;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool opaque = alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] == 255;
      heights[static_cast<std::size_t>(x)] = opaque ? heights[static_cast<std::size_t>(x)] + 1 : 0;
    }
    stack.clear();
    for (int x = 0; x <= width; ++x) {
      const int h = heights[static_cast<std::size_t>(x)];
      // The stack holds columns of rising height; a column is popped when a lower or equal one
      // ends its run. With heights 2, 3, 1 at y = 2, reaching x = 2 pops the 3 (area 3), then the
      // 2 with left = 0 (area 4), giving the rectangle {0, 1, 2, 2}.
      while (!stack.empty() && heights[static_cast<std::size_t>(stack.back())] >= h) {
        const int top = heights[static_cast<std::size_t>(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const long area = static_cast<long>(top) * (x - left);
        if (area > bestArea) {
          bestArea = area;
          best = {left, y - top + 1, x - left, top};
        }
      }
      stack.push_back(x);
    }
  }
  return best;
}

}  // namespace

// Read back once, so that what lies wholly under the copy need not be
// painted.
SDL_Rect ScaledCopies::opaquePart(SDL_Texture* copy, int width, int height) {
  std::vector<Uint8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  const bool read = SDL_SetRenderTarget(renderer_, copy) == 0 &&
                    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) == 0;
  // Put back whether or not the read worked, so a failure does not leave later drawing aimed at
  // the copy.
  SDL_SetRenderTarget(renderer_, target);
  if (!read) {
    // An empty rectangle claims nothing as opaque; the copy itself is still kept and drawn.
    return {};
  }
  std::vector<Uint8> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    // RGBA32 names the byte order, not a packed value, so alpha is the fourth byte on every
    // machine.
    alpha[i] = pixels[i * 4 + 3];
  }
  return largestOpaqueRectangle(alpha, width, height);
}

// The stretch SDL makes of a blended part before it blends it in: the
// part's own format, no blending, no tint, the destination's size.
SDL_Texture* ScaledCopies::make(SDL_Texture* texture, const SDL_Rect& source, int width, int height) {
  Uint32 format = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) {
    return nullptr;
  }
  SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (copy == nullptr) {
    return nullptr;
  }
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 red = 255;
  Uint8 green = 255;
  Uint8 blue = 255;
  Uint8 alpha = 255;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &red, &green, &blue);
  SDL_GetTextureAlphaMod(texture, &alpha);
  // With blending off, the source's alpha is written as it is instead of being mixed with the new
  // texture's undefined contents. The neutral tint keeps the current colour and alpha out of a
  // copy that later draws will reuse, since the key does not include them.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Rect whole{0, 0, width, height};
  const bool made = SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, texture, &source, &whole) == 0;
  // The source texture is shared with ordinary drawing, so its target, blend and tint are restored
  // before the result is even looked at.
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, red, green, blue);
  SDL_SetTextureAlphaMod(texture, alpha);
  if (!made) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, blend);
  return copy;
}

void ScaledCopies::keepWithin(std::size_t budget) {
  while (bytes_ > budget && !recency_.empty()) {
    // The list's last key is needed for the lookup, and the entry's size and texture before the
    // erase, so the list node is popped last.
    const auto found = copies_.find(recency_.back());
    bytes_ -= found->second.bytes;
    SDL_DestroyTexture(found->second.copy.texture);
    copies_.erase(found);
    recency_.pop_back();
  }
}

}  // namespace platform::sdl
