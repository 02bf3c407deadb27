#pragma once
// Draws every frame of the table, packs them and writes both common atlases
// with their descriptions.

#include <string>
#include <vector>

#include <cairo.h>

#include "frame_table.h"
#include "painters.h"

namespace artgen {

struct PackedFrame {
  const FrameEntry* entry;
  Trim rect;            // inside the untrimmed picture
  int atlasX = 0, atlasY = 0;
  cairo_surface_t* normal = nullptr;  // untrimmed renderings
  cairo_surface_t* hiRes = nullptr;
};

constexpr int kAtlasSize = 2048;

// Renders and packs; exits with a message when a painter is missing or the
// frames do not fit.
std::vector<PackedFrame> buildFrames(const FrameTable& table, const Registry& painters);
void writeAtlas(const std::vector<PackedFrame>& frames, const FrameTable& table, bool hiRes,
                const std::string& pngPath, const std::string& jsonPath);
void releaseFrames(std::vector<PackedFrame>& frames);

}  // namespace artgen
