/*
 * Tries a fixed list of page sizes in turn and copies the glyph pictures into the first page that
 * holds them all. Pixels are allocated only after packing succeeds, so a size that fails costs no
 * page buffer. Placement i belongs to picture i throughout, which lets callers find a picture's
 * spot by its index.
 */
#include "atlas.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "atlaspack/rect_pack.h"

namespace fontbake {
namespace {

constexpr int kGap = 1;

// Every picture takes its gap on the right and below; the page keeps one
// along its left and top edges.
std::optional<std::vector<Placement>> place(const std::vector<GlyphPicture>& pictures, int width, int height) {
  std::vector<sol::atlas::Size> sizes;
  for (const GlyphPicture& p : pictures) sizes.push_back({p.width + kGap, p.height + kGap});
  // A 256 wide page offers the packer 255 columns. A picture 10 wide asks for 11; at spot 0 it is
  // moved to column 1, fills columns 1 to 10 and leaves 11 clear.
  auto spots = sol::atlas::packRectangles(sizes, width - kGap, height - kGap);
  if (!spots) return std::nullopt;
  for (Placement& spot : *spots) spot = {spot.x + kGap, spot.y + kGap};
  return spots;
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
  // Each size has twice the area of the one before, so the order of the list decides which page is
  // chosen.
  constexpr int sizes[][2] = {{256, 256}, {512, 256}, {512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}};
  for (const auto& size : sizes) {
    auto placements = place(pictures, size[0], size[1]);
    if (!placements) continue;
    Atlas atlas{size[0], size[1], std::move(*placements), {}};
    // Starts fully transparent; blit never writes the gaps.
    atlas.rgba.assign(static_cast<std::size_t>(atlas.width * atlas.height * 4), 0);
    for (std::size_t i = 0; i < pictures.size(); ++i) blit(atlas, pictures[i], atlas.placements[i]);
    return atlas;
  }
  throw std::runtime_error("the glyphs do not fit on one 2048x1024 page");
}

}  // namespace fontbake
