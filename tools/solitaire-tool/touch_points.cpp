#include "touch_points.h"

#include <algorithm>
#include <cstdlib>

#include "platform/display/node.h"
#include "platform/touch/hit_test.h"

namespace sol::tool {
namespace {

// Candidate points on a grid fine enough for the visible strip of a card
// in a tightly compressed fan: rows from the top edge down (where a fanned
// card shows), each from the middle outward.
constexpr int kGridColumns = 7;
constexpr int kGridRows = 41;

std::vector<platform::Point> candidatePoints(const platform::Rect& bounds) {
  std::vector<platform::Point> points;
  points.reserve(static_cast<std::size_t>(kGridColumns * kGridRows));
  for (int row = 0; row < kGridRows; ++row) {
    const double y = bounds.y + bounds.height * (row + 0.5) / kGridRows;
    for (int step = 0; step < kGridColumns; ++step) {
      const int offset = (step + 1) / 2 * (step % 2 == 0 ? 1 : -1);
      const int column = kGridColumns / 2 + offset;
      points.push_back({bounds.x + bounds.width * (column + 0.5) / kGridColumns, y});
    }
  }
  return points;
}

}  // namespace

std::optional<platform::Point> pointWhereTopmost(const platform::Stage& stage, const platform::DisplayObject& target,
                                                 const std::vector<platform::DisplayObject>& passOver) {
  const std::shared_ptr<platform::Node> node = target.lock();
  if (!node || !platform::visibleOnStage(*node)) return std::nullopt;
  std::vector<const platform::Node*> skipped;
  for (const auto& object : passOver) {
    if (const auto other = object.lock(); other && other != node) skipped.push_back(other.get());
  }
  const auto takesTouches = [&skipped](const platform::Node& candidate) {
    return static_cast<bool>(candidate.touchListener) &&
           std::find(skipped.begin(), skipped.end(), &candidate) == skipped.end();
  };
  for (const platform::Point point : candidatePoints(platform::stageBounds(*node))) {
    const auto hits = platform::hitTest(stage, point, takesTouches);
    if (!hits.empty() && hits.front() == node) return point;
  }
  return std::nullopt;
}

}  // namespace sol::tool
