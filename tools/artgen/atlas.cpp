/*
 * Draws the frames of a table with their painters, trims them, packs them into one square atlas
 * and writes it as a PNG with a JSON description. buildFrames comes first and fixes trims and
 * positions; writeAtlas can then run for either rendering, as both share that layout;
 * releaseFrames frees the surfaces at the end. Packed frames point into the frame table, which
 * must outlive them. Errors found here end the program with a message.
 */
#include "atlas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "atlaspack/rect_pack.h"
#include "raster.h"

namespace artgen {

namespace {

// Spare pixels to the right of and below each frame, outside its bleed.
constexpr int kGap = 2;
constexpr int kBleed = 1;  // extruded edge pixels around every frame
constexpr int kNormalSupersample = 2;
// Changes how finely a frame is rendered, not its size in the atlas; both renderings are cut with
// the same rectangle.
constexpr int kHiResSupersample = 5;

// Compares both ways, painters against frames, and reports all mismatches before exiting, so one
// run shows the full list.
void checkPainters(const FrameTable& table, const Registry& painters) {
  bool ok = true;
  for (const auto& f : table.frames) {
    if (!painters.contains(f.name)) {
      std::fprintf(stderr, "artgen: no painter draws frame %s\n", f.name.c_str());
      ok = false;
    }
  }
  for (const auto& entry : painters) {
    const std::string& name = entry.first;  // clang 14 cannot capture a structured binding
    const bool listed = std::any_of(table.frames.begin(), table.frames.end(),
                                    [&](const FrameEntry& f) { return f.name == name; });
    if (!listed) {
      std::fprintf(stderr, "artgen: painter %s draws a frame the table lacks\n", name.c_str());
      ok = false;
    }
  }
  if (!ok) std::exit(1);
}

// Trims only where it saves a worthwhile share of the atlas.
Trim chooseRect(const FrameEntry& entry, cairo_surface_t* normal, cairo_surface_t* hiRes) {
  // A fixed trim wins over the whole flag, and both win over the measured ink.
  const Trim full{0, 0, entry.width, entry.height};
  if (entry.fixedTrim) return *entry.fixedTrim;
  if (entry.whole) return full;
  // The union keeps ink that shows up in only one of the two renderings.
  const Trim ink = unite(opaqueBounds(normal), opaqueBounds(hiRes));
  const double saved = 1.0 - static_cast<double>(ink.width * ink.height) / (entry.width * entry.height);
  // For a 100 x 100 frame, ink of 96 x 96 saves 0.0784 and the frame stays whole; 95 x 96 saves
  // 0.088 and is trimmed.
  return saved >= 0.08 ? ink : full;
}

void pack(std::vector<PackedFrame>& frames) {
  std::vector<PackedFrame*> order;
  for (auto& f : frames) order.push_back(&f);
  // Tall frames first, then wide ones; the name settles ties, so the layout does not depend on the
  // order of the table.
  std::sort(order.begin(), order.end(), [](const PackedFrame* a, const PackedFrame* b) {
    if (a->rect.height != b->rect.height) return a->rect.height > b->rect.height;
    if (a->rect.width != b->rect.width) return a->rect.width > b->rect.width;
    return a->entry->name < b->entry->name;
  });
  std::vector<sol::atlas::Size> sizes;
  for (const PackedFrame* f : order) {
    // A 100 x 50 frame asks for 104 x 54: one bleed pixel on each side plus the gap of 2.
    sizes.push_back({f->rect.width + 2 * kBleed + kGap, f->rect.height + 2 * kBleed + kGap});
  }
  const auto spots = sol::atlas::packRectangles(sizes, kAtlasSize, kAtlasSize);
  if (!spots) {
    std::fprintf(stderr, "artgen: the frames do not fit in the %d x %d atlas\n", kAtlasSize, kAtlasSize);
    std::exit(1);
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The packed spot includes the bleed, so the frame starts one pixel in: a spot at 0, 0 puts it
    // at 1, 1.
    order[i]->atlasX = (*spots)[i].x + kBleed;
    order[i]->atlasY = (*spots)[i].y + kBleed;
  }
}

nlohmann::ordered_json describe(const std::vector<PackedFrame>& frames, const FrameTable& table) {
  std::vector<const PackedFrame*> byName;
  for (const auto& f : frames) byName.push_back(&f);
  std::sort(byName.begin(), byName.end(),
            [](const PackedFrame* a, const PackedFrame* b) { return a->entry->name < b->entry->name; });
  nlohmann::ordered_json root;
  root["sheetContentWidth"] = kAtlasSize;
  root["sheetContentHeight"] = kAtlasSize;
  root["frames"] = nlohmann::ordered_json::array();
  std::map<std::string, int> index;
  for (const PackedFrame* f : byName) {
    // Indexes count from 1. The right side of the assignment is evaluated first, so size() does
    // not yet include the new name and the first frame gets 0 + 1.
    index[f->entry->name] = static_cast<int>(index.size()) + 1;
    root["frames"].push_back({{"name", f->entry->name}, {"x", f->atlasX}, {"y", f->atlasY},
                              {"width", f->rect.width}, {"height", f->rect.height},
                              {"sourceX", f->rect.x}, {"sourceY", f->rect.y},
                              {"sourceWidth", f->entry->width}, {"sourceHeight", f->entry->height}});
  }
  root["sequences"] = nlohmann::ordered_json::array();
  for (const auto& s : table.sequences) {
    std::vector<int> indexes;
    for (const auto& name : s.frames) {
      // Looked up before index[name] is used, because that operator would quietly add an unknown
      // name with index 0.
      if (!index.contains(name)) {
        std::fprintf(stderr, "artgen: sequence %s names unknown frame %s\n", s.name.c_str(), name.c_str());
        std::exit(1);
      }
      indexes.push_back(index[name]);
    }
    root["sequences"].push_back({{"name", s.name}, {"frames", indexes}, {"time", 0}, {"loopCount", 0}});
  }
  return root;
}

}  // namespace

std::vector<PackedFrame> buildFrames(const FrameTable& table, const Registry& painters) {
  checkPainters(table, painters);
  std::vector<PackedFrame> frames;
  for (const auto& entry : table.frames) {
    const Painter& painter = painters.at(entry.name);
    // Keeps the address of the table's own entry, which is why the loop must take entries by
    // reference.
    PackedFrame f{&entry, {}, 0, 0, renderFrame(painter, entry.width, entry.height, kNormalSupersample),
                  renderFrame(painter, entry.width, entry.height, kHiResSupersample)};
    f.rect = chooseRect(entry, f.normal, f.hiRes);
    clearOutside(f.normal, f.rect);
    clearOutside(f.hiRes, f.rect);
    // Copies the surface pointers, not the pixels; the list owns them until releaseFrames.
    frames.push_back(f);
  }
  // Packing needs the final trims, so it waits until all frames are rendered.
  pack(frames);
  return frames;
}

void writeAtlas(const std::vector<PackedFrame>& frames, const FrameTable& table, bool hiRes,
                const std::string& pngPath, const std::string& jsonPath) {
  cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kAtlasSize, kAtlasSize);
  for (const auto& f : frames) {
    copyRect(hiRes ? f.hiRes : f.normal, f.rect, atlas, f.atlasX, f.atlasY);
    // Runs after the copy, since the bleed is made from edge pixels already in the atlas.
    extrudeEdges(atlas, f.atlasX, f.atlasY, f.rect.width, f.rect.height);
  }
  if (cairo_surface_write_to_png(atlas, pngPath.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: cannot write %s\n", pngPath.c_str());
    std::exit(1);
  }
  cairo_surface_destroy(atlas);
  std::ofstream out(jsonPath);
  out << describe(frames, table).dump(1) << "\n";
  // A failed open also leaves the stream in error, so this one check covers opening and writing.
  if (!out) {
    std::fprintf(stderr, "artgen: cannot write %s\n", jsonPath.c_str());
    std::exit(1);
  }
}

void releaseFrames(std::vector<PackedFrame>& frames) {
  for (auto& f : frames) {
    cairo_surface_destroy(f.normal);
    cairo_surface_destroy(f.hiRes);
  }
  // Drops the entries along with their surfaces, so no destroyed pointer stays behind.
  frames.clear();
}

}  // namespace artgen
