/*
 * Walks the display tree from the topmost layer down and gathers the nodes under a stage point
 * that the caller's predicate accepts. hitTest() starts visit() on each child of the root, and the
 * recursion carries the accumulated transform down while one shared Search collects results. Later
 * siblings come first and a group follows its children, so the vector's order is the front-to-back
 * order that callers rely on.
 */
#include "platform/touch/hit_test.h"

#include <optional>

namespace platform {
namespace {

struct Search {
  Point point;
  const std::function<bool(const Node&)>& wanted;
  std::vector<std::shared_ptr<Node>> found;
};

bool boxContains(const Node& node, const Affine& world, Point point) {
  const Point local = anchorOffset(node).then(world).inverse().apply(point);
  return Rect{0, 0, node.width, node.height}.contains(local);
}

void visit(const std::shared_ptr<Node>& node, const Affine& parentWorld, Search& search) {
  if (!node->visible) {
    return;
  }
  const Affine world = placement(*node).then(parentWorld);
  if (node->kind != NodeKind::Group) {
    if (search.wanted(*node) && boxContains(*node, world, search.point)) {
      search.found.push_back(node);
    }
    return;
  }
  const std::optional<Rect> clip =
      node->clip ? std::optional<Rect>(transformedBounds(world, *node->clip)) : std::nullopt;
  // Checked before the children, so a miss prunes the whole subtree. A hit also settles the
  // group's own test below.
  if (clip && !clip->contains(search.point)) {
    return;
  }
  for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) {
    visit(*child, world, search);
  }
  if (search.wanted(*node) && (clip || stageBounds(*node).contains(search.point))) {
    search.found.push_back(node);
  }
}

}  // namespace

std::vector<std::shared_ptr<Node>> hitTest(const Stage& stage, Point point,
                                           const std::function<bool(const Node&)>& wanted) {
  Search search{point, wanted, {}};
  const auto& layers = stage.root().children;
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    visit(*layer, {}, search);
  }
  return search.found;
}

}  // namespace platform
