#include "atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace fontbake {
namespace {

constexpr int kGap = 1;

std::optional<std::vector<Placement>> shelve(const std::vector<GlyphPicture>& pictures, int width, int height) {
  std::vector<std::size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return pictures[a].height > pictures[b].height; });
  std::vector<Placement> out(pictures.size());
  int x = kGap, y = kGap, shelfHeight = 0;
  for (std::size_t i : order) {
    const GlyphPicture& p = pictures[i];
    if (x + p.width + kGap > width) {
      x = kGap;
      y += shelfHeight + kGap;
      shelfHeight = 0;
    }
    if (x + p.width + kGap > width || y + p.height + kGap > height) return std::nullopt;
    out[i] = {x, y};
    x += p.width + kGap;
    shelfHeight = std::max(shelfHeight, p.height);
  }
  return out;
}

void blit(Atlas& atlas, const GlyphPicture& p, Placement at) {
  for (int row = 0; row < p.height; ++row) {
    const auto src = p.rgba.begin() + static_cast<std::ptrdiff_t>(row * p.width * 4);
    const auto dst = atlas.rgba.begin() + static_cast<std::ptrdiff_t>(((at.y + row) * atlas.width + at.x) * 4);
    std::copy(src, src + p.width * 4, dst);
  }
}

}  // namespace

Atlas packAtlas(const std::vector<GlyphPicture>& pictures) {
  constexpr int sizes[][2] = {{256, 256}, {512, 256}, {512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}};
  for (const auto& size : sizes) {
    auto placements = shelve(pictures, size[0], size[1]);
    if (!placements) continue;
    Atlas atlas{size[0], size[1], std::move(*placements), {}};
    atlas.rgba.assign(static_cast<std::size_t>(atlas.width * atlas.height * 4), 0);
    for (std::size_t i = 0; i < pictures.size(); ++i) blit(atlas, pictures[i], atlas.placements[i]);
    return atlas;
  }
  throw std::runtime_error("the glyphs do not fit on one 2048x1024 page");
}

}  // namespace fontbake
