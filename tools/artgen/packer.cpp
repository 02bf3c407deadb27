/*
 * Places rectangles one by one on a skyline, a left-to-right list of segments whose y is the first
 * free row. insert tries the left end of each segment through fitAt, keeps the smallest y, and has
 * occupy raise the skyline there. The segments always tile the full width without gaps or
 * overlaps, which both helpers rely on. Space left beneath a raised segment is not used again.
 */
#include "packer.h"

#include <algorithm>
#include <limits>

namespace artgen {

SkylinePacker::SkylinePacker(int width, int height) : width_(width), height_(height) {
  skyline_.push_back({0, 0, width});
}

// The rectangle rests on the highest segment it spans: over widths 10 and 20 at y 5 and 8, a width
// of 15 lands at 8.
std::optional<int> SkylinePacker::fitAt(std::size_t index, int w, int h) const {
  const int x = skyline_[index].x;
  if (x + w > width_) return std::nullopt;
  int y = 0, left = w;
  for (std::size_t i = index; left > 0; ++i) {
    if (i >= skyline_.size()) return std::nullopt;
    y = std::max(y, skyline_[i].y);
    left -= skyline_[i].width;
  }
  if (y + h > height_) return std::nullopt;
  return y;
}

std::optional<Placement> SkylinePacker::insert(int w, int h) {
  int bestY = std::numeric_limits<int>::max(), bestX = 0;
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < skyline_.size(); ++i) {
    const auto y = fitAt(i, w, h);
    if (y && (*y < bestY || (*y == bestY && skyline_[i].x < bestX))) {
      bestY = *y;
      bestX = skyline_[i].x;
      best = i;
    }
  }
  if (!best) return std::nullopt;
  occupy(*best, bestX, bestY, w, h);
  return Placement{bestX, bestY};
}

void SkylinePacker::occupy(std::size_t index, int x, int y, int w, int h) {
  // The new segment goes in before those it covers, which are then erased or trimmed: 15 wide over
  // segments 0-10 and 10-30 removes the first and leaves the second as 15-30.
  skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(index), Segment{x, y + h, w});
  for (std::size_t i = index + 1; i < skyline_.size();) {
    Segment& s = skyline_[i];
    const int covered = x + w - s.x;
    if (covered <= 0) break;
    if (covered >= s.width) {
      skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    s.x += covered;
    s.width -= covered;
    break;
  }
  // Joins neighbours of equal height, so later searches have fewer starting points to try.
  for (std::size_t i = 0; i + 1 < skyline_.size();) {
    if (skyline_[i].y == skyline_[i + 1].y) {
      skyline_[i].width += skyline_[i + 1].width;
      skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i + 1));
    } else {
      ++i;
    }
  }
}

}  // namespace artgen
