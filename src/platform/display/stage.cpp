/*
 * Creates display objects and attaches them to the tree under one root group. Each factory fills
 * in a detached node, then hands it to adopt(), which picks the parent, links the node on top of
 * its siblings and numbers it. The tree holds the owning pointers, and callers get weak handles.
 */
#include "platform/display/stage.h"

#include <iostream>

#include "platform/display/node.h"

namespace platform {

Stage::Stage() : root_(std::make_shared<Node>(NodeKind::Group)) { root_->name = "stage"; }

DisplayObject Stage::adopt(DisplayObject parent, std::shared_ptr<Node> node) {
  // Only a null handle falls back to the root. A dead one locks to nothing, so the new node is
  // dropped and a null handle returned.
  const std::shared_ptr<Node> group = parent.isNull() ? root_ : parent.lock();
  if (!group || group->kind != NodeKind::Group) {
    return {};
  }
  // The parent link must be set before countChange(), which climbs it to reach the root's counter;
  // otherwise the node would count on its own.
  node->parent = group.get();
  group->children.push_back(node);
  // Each count is handed out once, so it also serves as an id that no other node adopted by this
  // stage gets.
  node->id = countChange(*node);
  node->stamp = node->id;
  return DisplayObject(node);
}

DisplayObject Stage::newGroup(DisplayObject parent) {
  return adopt(std::move(parent), std::make_shared<Node>(NodeKind::Group));
}

DisplayObject Stage::newRect(DisplayObject parent, double x, double y, double width, double height) {
  auto node = std::make_shared<Node>(NodeKind::Rect);
  node->x = x;
  node->y = y;
  node->width = width;
  node->height = height;
  return adopt(std::move(parent), std::move(node));
}

DisplayObject Stage::newImage(DisplayObject parent, std::shared_ptr<const ImageSheet> sheet, int frame) {
  // A missing sheet or frame gives size 0 x 0; the image is still created, and the overload called
  // below logs the problem.
  const std::optional<SheetFrame> found = sheet ? sheet->frame(frame) : std::nullopt;
  const double width = found ? found->fullWidth() : 0;
  const double height = found ? found->fullHeight() : 0;
  return newImage(std::move(parent), std::move(sheet), frame, width, height);
}

DisplayObject Stage::newImage(DisplayObject parent, std::shared_ptr<const ImageSheet> sheet, int frame,
                              double width, double height) {
  if (!sheet || !sheet->frame(frame)) {
    std::cerr << "image sheet has no frame " << frame << "\n";
  }
  auto node = std::make_shared<Node>(NodeKind::Image);
  node->sheet = std::move(sheet);
  node->frameIndex = frame;
  node->width = width;
  node->height = height;
  return adopt(std::move(parent), std::move(node));
}

DisplayObject Stage::newImage(DisplayObject parent, TexturePtr texture, double width, double height) {
  auto node = std::make_shared<Node>(NodeKind::Image);
  node->texture = std::move(texture);
  node->width = width;
  node->height = height;
  return adopt(std::move(parent), std::move(node));
}

DisplayObject Stage::newSprite(DisplayObject parent, std::shared_ptr<const ImageSheet> sheet,
                               std::vector<SpriteSequence> sequences) {
  auto node = std::make_shared<Node>(NodeKind::Sprite);
  const bool hasFrame = !sequences.empty() && !sequences.front().frames.empty();
  // Sheet frames start at 1, so 0 makes the lookup below fail when there is no sequence or the
  // first one is empty.
  node->frameIndex = hasFrame ? sequences.front().frames.front() : 0;
  const std::optional<SheetFrame> first = sheet ? sheet->frame(node->frameIndex) : std::nullopt;
  if (!first) {
    std::cerr << "sprite has no frame to show\n";
  }
  // The size is fixed from the first frame: sequences {1, 2} and {3} give the size of sheet frame
  // 1. It must be read before sheet is moved into the node.
  node->width = first ? first->fullWidth() : 0;
  node->height = first ? first->fullHeight() : 0;
  node->sheet = std::move(sheet);
  node->sequences = std::move(sequences);
  return adopt(std::move(parent), std::move(node));
}

std::uint64_t Stage::changeCount() const { return root_->changeCount; }

int Stage::numLayers() const { return static_cast<int>(root_->children.size()); }

DisplayObject Stage::layer(int index) const {
  // An index outside 0 to numLayers() - 1 yields a null handle.
  if (index < 0 || index >= numLayers()) {
    return {};
  }
  return DisplayObject(root_->children[static_cast<std::size_t>(index)]);
}

}  // namespace platform
