#pragma once

// The draw traversal: the whole display list flattened into drawing commands
// in painting order, so that a backend only executes them. Hidden objects
// (and everything in them), fully transparent ones and objects without a
// drawable frame produce nothing.

#include <array>
#include <cstddef>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/node.h"
#include "platform/display/stage.h"

namespace platform {

// What a command draws, for telling frames apart: the node it comes from
// and the latest change of that node or any of its ancestors. Two frames
// whose commands have equal keys in the same order draw the same pixels.
struct DrawKey {
  std::uint64_t node = 0;
  std::uint64_t stamp = 0;
  bool operator==(const DrawKey&) const = default;
};

struct DrawCommand {
  // Null for a solid rectangle. Valid until the display list changes.
  const Texture* texture = nullptr;
  // Texture pixels to draw from (unused for solid rectangles).
  Rect source;
  // Destination corners on the stage in design units: top-left, top-right,
  // bottom-right, bottom-left of the source rectangle (rotation and scale
  // included).
  std::array<Point, 4> quad{};
  // Solid fill colour; white for textures.
  Colour colour;
  // Opacity with every ancestor's alpha (and the fill's) multiplied in.
  double alpha = 1;
  // Stage rectangle to clip to, when a masked group is above.
  std::optional<Rect> clip;
  // The object's debugging name.
  const std::string* name = nullptr;
  DrawKey key;
};

std::vector<DrawCommand> buildDrawList(const Stage& stage);

// The commands of each group as the last build made them, so that a build
// takes a group whose subtree did not change and that sits where it sat
// (same placement, opacity, clip and ancestors' changes) as it was,
// without walking it. One per renderer; it forgets the groups a build did
// not reach.
class DrawListCache {
 public:
  struct Entry;
  DrawListCache();
  ~DrawListCache();
  DrawListCache(const DrawListCache&) = delete;
  DrawListCache& operator=(const DrawListCache&) = delete;

  std::size_t groups() const;

 private:
  friend std::vector<DrawCommand> buildDrawList(const Stage& stage, DrawListCache& cache);
  struct Entries;
  std::unique_ptr<Entries> entries_;
};

// The same commands as buildDrawList(stage), reusing what the cache holds.
std::vector<DrawCommand> buildDrawList(const Stage& stage, DrawListCache& cache);
std::vector<DrawKey> drawKeys(const std::vector<DrawCommand>& commands);

// Backends draw a frame from the stage (a null renderer draws nothing).
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void render(const Stage& stage) = 0;
};

class NullRenderer final : public Renderer {
 public:
  void render(const Stage&) override {}
};

}  // namespace platform
