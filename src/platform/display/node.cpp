/*
 * Derives transforms, bounds, clips and draw sources from the node tree, and records changes in
 * it. Geometry is recomputed on each call by walking parent links up or children down, so nothing
 * is cached. Change counts live on the root, which makes stamps comparable across one stage.
 */
#include "platform/display/node.h"

namespace platform {

std::optional<Node::Source> Node::source() const {
  // A whole-file texture takes precedence over a sheet; its source size of 0 marks the frame as
  // untrimmed.
  if (texture) {
    SheetFrame whole{0, 0, texture->width(), texture->height(), 0, 0, 0, 0};
    return Source{texture.get(), whole};
  }
  if (!sheet || !sheet->texture()) {
    return std::nullopt;
  }
  const std::optional<SheetFrame> frame = sheet->frame(frameIndex);
  if (!frame) {
    return std::nullopt;
  }
  return Source{sheet->texture().get(), *frame};
}

std::uint64_t countChange(Node& node) {
  Node* root = &node;
  while (root->parent != nullptr) {
    root = root->parent;
  }
  // With the root at 7, this change becomes 8 and is stamped on the node and each ancestor;
  // siblings keep their older stamps, so unchanged subtrees can be told apart.
  const std::uint64_t count = ++root->changeCount;
  for (Node* up = &node; up != nullptr; up = up->parent) {
    up->subtreeStamp = count;
  }
  return count;
}

void markChanged(Node& node) { node.stamp = countChange(node); }

Affine placement(const Node& node) {
  // The order matters: scaling and turning happen about the anchor point, before it is moved to
  // (x, y).
  return Affine::scaling(node.xScale, node.yScale)
      .then(Affine::rotation(node.rotation))
      .then(Affine::translation(node.x, node.y));
}

Affine anchorOffset(const Node& node) {
  if (node.kind == NodeKind::Group) {
    return {};
  }
  return Affine::translation(-node.anchorX * node.width, -node.anchorY * node.height);
}

namespace {

Affine parentTransform(const Node& node) {
  Affine result;
  for (const Node* up = node.parent; up != nullptr; up = up->parent) {
    // Goes from the nearest parent outwards, the order in which then() expects its steps.
    result = result.then(placement(*up));
  }
  return result;
}

}  // namespace

Affine worldTransform(const Node& node) {
  return anchorOffset(node).then(placement(node)).then(parentTransform(node));
}

namespace {

// Returns bounds in the space parentWorld maps to. The node's own visible flag is not checked
// here; callers do that.
Rect boundsIn(const Node& node, const Affine& parentWorld) {
  const Affine own = placement(node).then(parentWorld);
  Rect bounds;
  if (node.kind == NodeKind::Group) {
    for (const auto& child : node.children) {
      if (child->visible) {
        bounds = unite(bounds, boundsIn(*child, own));
      }
    }
  } else {
    bounds = transformedBounds(anchorOffset(node).then(own), {0, 0, node.width, node.height});
  }
  if (node.clip) {
    bounds = intersect(bounds, transformedBounds(own, *node.clip));
  }
  return bounds;
}

}  // namespace

Rect childrenExtent(const Node& group) {
  Rect extent;
  for (const auto& child : group.children) {
    if (child->visible) {
      // The identity stands in for the parent's transform, so the group's own position and scale
      // do not affect its extent.
      extent = unite(extent, boundsIn(*child, {}));
    }
  }
  return extent;
}

Rect stageBounds(const Node& node) {
  if (!visibleOnStage(node)) {
    return {};
  }
  Rect bounds = boundsIn(node, parentTransform(node));
  if (const std::optional<Rect> clip = inheritedClip(node)) {
    bounds = intersect(bounds, *clip);
  }
  return bounds;
}

bool visibleOnStage(const Node& node) {
  for (const Node* at = &node; at != nullptr; at = at->parent) {
    if (!at->visible || at->removed) {
      return false;
    }
  }
  return true;
}

std::optional<Rect> inheritedClip(const Node& node) {
  std::optional<Rect> clip;
  for (const Node* up = node.parent; up != nullptr; up = up->parent) {
    if (up->clip) {
      // A rotated mask is widened to its axis-aligned bounding box before the masks are
      // intersected.
      const Rect stageClip = transformedBounds(worldTransform(*up), *up->clip);
      clip = clip ? intersect(*clip, stageClip) : stageClip;
    }
  }
  return clip;
}

}  // namespace platform
