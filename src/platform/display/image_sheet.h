#pragma once

// An image sheet: one texture cut into numbered frames (1-based), and the
// named frame sequences that sprites show.
//
// A trimmed frame is a rectangle of the texture smaller than the picture it
// came from: (sourceX, sourceY) is where the trimmed rectangle's top-left
// corner lies inside the untrimmed picture of sourceWidth x sourceHeight.
// Objects showing such a frame are sized and anchored as the untrimmed
// picture. A frame with sourceWidth/sourceHeight 0 is untrimmed.

#include <optional>
#include <string>
#include <vector>

#include "platform/display/texture.h"

namespace platform {

struct SheetFrame {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int sourceX = 0;
  int sourceY = 0;
  int sourceWidth = 0;
  int sourceHeight = 0;

  int fullWidth() const { return sourceWidth > 0 ? sourceWidth : width; }
  int fullHeight() const { return sourceHeight > 0 ? sourceHeight : height; }
};

struct SpriteSequence {
  std::string name;
  std::vector<int> frames;  // sheet frame indexes, 1-based
};

class ImageSheet {
 public:
  ImageSheet(TexturePtr texture, std::vector<SheetFrame> frames)
      : texture_(std::move(texture)), frames_(std::move(frames)) {}

  const TexturePtr& texture() const { return texture_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  // The frame at a 1-based index, or nothing when out of range.
  std::optional<SheetFrame> frame(int index) const;

 private:
  TexturePtr texture_;
  std::vector<SheetFrame> frames_;
};

}  // namespace platform
