#pragma once

// The objects of the display list as the platform stores them. App code uses
// DisplayObject handles; only platform traversals (drawing, hit-testing,
// tweens) read nodes directly.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/geometry.h"
#include "platform/display/image_sheet.h"
#include "platform/display/texture.h"

namespace platform {

enum class NodeKind { Group, Rect, Image, Sprite };

struct Colour {
  double red = 1;
  double green = 1;
  double blue = 1;
  double alpha = 1;
  bool operator==(const Colour&) const = default;
};

struct Node {
  explicit Node(NodeKind k) : kind(k) {}

  NodeKind kind;
  std::string name;
  double x = 0;
  double y = 0;
  double anchorX = 0.5;
  double anchorY = 0.5;
  double width = 0;
  double height = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  bool removed = false;

  // Change tracking for drawing. `id` names the node for its whole life;
  // `stamp` is the stage's change count at the node's last change of how it
  // draws (placement, size, look, parent). On the root, `changeCount` is the
  // last count handed out; it also grows when children are added, removed
  // or restacked anywhere.
  std::uint64_t id = 0;
  std::uint64_t stamp = 0;
  std::uint64_t changeCount = 0;
  // The count of the latest change of the node or anything below it
  // (children added, removed or restacked included).
  std::uint64_t subtreeStamp = 0;

  Node* parent = nullptr;  // the parent owns this node
  std::vector<std::shared_ptr<Node>> children;
  std::optional<Rect> clip;

  Colour fill;                                  // Rect
  std::shared_ptr<const ImageSheet> sheet;      // Image (sheet frame) and Sprite
  int frameIndex = 0;                           // sheet frame shown (Image, Sprite)
  TexturePtr texture;                           // Image of a whole file
  std::vector<SpriteSequence> sequences;        // Sprite
  std::size_t sequenceIndex = 0;
  int sequenceFrame = 1;

  TouchListener touchListener;
  TapListener tapListener;
  // Sees the touches inside this group before its children and may claim
  // them (a scroll view taking over a drag).
  std::function<bool(const TouchEvent&)> touchInterceptor;

  // The texture and source rectangle this node draws from; false for groups,
  // rectangles and nodes without a valid frame.
  struct Source {
    const Texture* texture = nullptr;
    SheetFrame frame;
  };
  std::optional<Source> source() const;
};

// Counts a change on the node's stage (a node outside any stage counts on
// its own) and returns the new count.
std::uint64_t countChange(Node& node);
// Counts a change of how the node itself draws: its stamp becomes the count.
void markChanged(Node& node);

// Transform from the node's own coordinates to the stage's. For a non-group
// node, its box runs from (0, 0) to (width, height) in its own coordinates.
Affine worldTransform(const Node& node);
// Transform of a node's position, rotation and scale (not its anchor offset).
Affine placement(const Node& node);
// Offset that puts the anchor point of the box at the node's position.
Affine anchorOffset(const Node& node);
// Stage bounding box of a node and its visible children, clipped by masks.
Rect stageBounds(const Node& node);
// Extent of a group's visible children in the group's own coordinates.
Rect childrenExtent(const Node& group);
// Whether the node and all its ancestors are visible and not removed.
bool visibleOnStage(const Node& node);
// The stage clip that applies to a node's drawing (its ancestors' masks).
std::optional<Rect> inheritedClip(const Node& node);

}  // namespace platform
