#pragma once
// Skyline bottom-left rectangle packer: deterministic for a given input order.

#include <optional>
#include <vector>

namespace artgen {

struct Placement {
  int x, y;
};

class SkylinePacker {
 public:
  SkylinePacker(int width, int height);
  // Finds the lowest (then leftmost) place for a w x h rectangle.
  std::optional<Placement> insert(int w, int h);

 private:
  struct Segment {
    int x, y, width;
  };
  std::optional<int> fitAt(std::size_t index, int w, int h) const;
  void occupy(std::size_t index, int x, int y, int w, int h);

  int width_, height_;
  std::vector<Segment> skyline_;
};

}  // namespace artgen
