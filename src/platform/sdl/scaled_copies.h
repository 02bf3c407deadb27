#pragma once

// Scaled copies of texture parts for the software renderer.
//
// SDL's software renderer draws a scaled, blended picture by stretching
// the part into a fresh picture of the destination's size and blending
// that in: an allocation and a filtered stretch at every draw, so a card
// that moves costs far more than its pixels. A scaled copy is that very
// stretch made once and kept, so the draw is one blend of pictures of the
// same size, with the same pixels. It is exact only where SDL does not cut
// the picture first (a destination wholly inside the clip and the output):
// a cut stretch samples other source places.

#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace platform::sdl {

class ScaledCopies {
 public:
  // Bytes of copies kept; the least recently drawn go first beyond it.
  static constexpr std::size_t kDefaultBudget = 32u << 20;

  explicit ScaledCopies(SDL_Renderer* renderer, std::size_t budget = kDefaultBudget)
      : renderer_(renderer), budget_(budget) {}
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  struct Copy {
    SDL_Texture* texture = nullptr;  // null when it could not be made
    // The largest rectangle of wholly opaque pixels, in the copy; empty
    // when there is none.
    SDL_Rect opaque{};
  };

  // The part `source` of `texture` (known by `picture`, a name that stays
  // with its pixels) stretched to width x height as SDL stretches it. It
  // switches the render target to make one and puts the old one back
  // (which drops the clip). A copy stays valid until trim() or clear().
  Copy copyOf(SDL_Texture* texture, const std::string& picture, const SDL_Rect& source, int width, int height);
  // Lets the least recently drawn copies go, down to the budget.
  void trim() { keepWithin(budget_); }
  void setBudget(std::size_t budget) { budget_ = budget; }
  std::size_t bytes() const { return bytes_; }
  std::size_t count() const { return copies_.size(); }
  void clear();

 private:
  struct Key {
    std::string picture;
    SDL_Rect source;
    int width;
    int height;
    bool operator==(const Key& other) const;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Kept {
    Copy copy;
    std::size_t bytes;
    std::list<Key>::iterator recency;
  };

  SDL_Texture* make(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
  SDL_Rect opaquePart(SDL_Texture* copy, int width, int height);
  void keepWithin(std::size_t budget);

  SDL_Renderer* renderer_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Key> recency_;  // most recently drawn first
  std::unordered_map<Key, Kept, KeyHash> copies_;
};

}  // namespace platform::sdl
