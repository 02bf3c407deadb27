#pragma once

// The stage: root of the display list and the factory of display objects.
//
// Every factory takes a parent group. A null handle (DisplayObject{}) as the
// parent puts the new object at the top of the stage, so each new layer lies
// above every layer that exists at that moment. A dead parent gives a dead
// handle and creates nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/image_sheet.h"
#include "platform/display/texture.h"

namespace platform {

class Stage {
 public:
  Stage();

  DisplayObject newGroup(DisplayObject parent = {});
  // A rectangle centred at (x, y), white until filled otherwise.
  DisplayObject newRect(DisplayObject parent, double x, double y, double width, double height);
  // A sheet frame at the frame's untrimmed size, or drawn at width x height.
  DisplayObject newImage(DisplayObject parent, std::shared_ptr<const ImageSheet> sheet, int frame);
  DisplayObject newImage(DisplayObject parent, std::shared_ptr<const ImageSheet> sheet, int frame,
                         double width, double height);
  // A whole image file (e.g. the splash) drawn at width x height.
  DisplayObject newImage(DisplayObject parent, TexturePtr texture, double width, double height);
  // A sprite showing frame 1 of its first sequence; its size is that frame's
  // untrimmed size (every frame is drawn into the same box).
  DisplayObject newSprite(DisplayObject parent, std::shared_ptr<const ImageSheet> sheet,
                          std::vector<SpriteSequence> sequences);

  // The top-level layers, bottom first.
  int numLayers() const;
  DisplayObject layer(int index) const;

  // Grows with every change that can alter the picture; equal counts mean
  // an unchanged picture.
  std::uint64_t changeCount() const;

  // For traversals (drawing, hit-testing): the root group node.
  const Node& root() const { return *root_; }

 private:
  DisplayObject adopt(DisplayObject parent, std::shared_ptr<Node> node);

  std::shared_ptr<Node> root_;
};

}  // namespace platform
