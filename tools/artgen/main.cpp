// artgen: draws the common HUD sheet (both variants) with its descriptions,
// the splash picture and the carousel mask into the resource folder.
//
//   artgen --frames assets/common/frames.json --backs assets/cards/backs --res build/res
//          [--contact contact.png]

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "atlas.h"
#include "usage/tool_usage.h"
#include "canvas.h"
#include "frame_table.h"
#include "painters.h"
#include "pictures.h"

namespace artgen {

// Gathers the painters of the seven add functions into one map keyed by frame name, from which
// buildFrames draws the frames of the table. Only the table art receives the context, because it
// alone is given the card backs folder.
Registry allPainters(const PaintContext& context) {
  Registry r;
  addTableArt(r, context);
  addButtonArt(r);
  addBarArt(r);
  addMenuArt(r);
  addPopupArt(r);
  addGameIcons(r);
  addAchievementIcons(r);
  return r;
}

}  // namespace artgen

namespace {

struct Options {
  std::string frames, backs, res, contact;
};

// Reads the arguments as name and value pairs. A repeated option keeps its last value, and an
// unknown name fails at once.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--frames") o.frames = value;
    else if (key == "--backs") o.backs = value;
    else if (key == "--res") o.res = value;
    else if (key == "--contact") o.contact = value;
    else return false;
  }
  // The program name plus whole pairs makes argc odd: four pairs give 9. With argc 4 the loop
  // stops after one pair and never sees the lone third argument, so the parity test rejects it.
  return argc % 2 == 1 && !o.frames.empty() && !o.res.empty();
}

}  // namespace

constexpr const char* kUsage =
    "usage: artgen --frames FILE --backs DIR --res DIR [--contact FILE]\n"
    "Draws the common HUD sheet (both variants) with its descriptions, the splash\n"
    "picture and the carousel mask into the resource folder DIR; the build runs it.\n"
    "  --frames FILE   the frame table (assets/common/frames.json)\n"
    "  --backs DIR     the card backs (assets/cards/backs)\n"
    "  --res DIR       the resource folder to write into\n"
    "  --contact FILE  also a contact sheet of every frame, as a PNG\n";

int main(int argc, char** argv) {
  if (const auto status = tools::answerUsage(argc, argv, kUsage, {"--frames", "--backs", "--res", "--contact"})) {
    return *status;
  }
  Options options;
  if (!parse(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path res(options.res);
  // Must come before the writers, which open files in these folders. Folders that already exist
  // are left as they are.
  fs::create_directories(res / "images" / "common");
  const auto table = artgen::readFrameTable(options.frames);
  const auto painters = artgen::allPainters({options.backs});
  // Packed frames refer to their table entry by pointer, so the table has to outlive them.
  auto frames = artgen::buildFrames(table, painters);
  const auto common = (res / "images" / "common").string();
  // Both variants come from the same packed frames; only the hiRes flag and the file names differ.
  artgen::writeAtlas(frames, table, false, common + "/common.png", common + "/common.json");
  artgen::writeAtlas(frames, table, true, common + "/common_@2x.png", common + "/common_@2x.json");
  if (!options.contact.empty()) artgen::writeContactSheet(frames, options.contact);
  // The contact sheet still needs the frames' surfaces, so they are released only after it.
  artgen::releaseFrames(frames);
  artgen::writeSplash((res / "images" / "splash.jpg").string());
  artgen::writeMask((res / "mask.png").string());
  artgen::releaseFonts();
  return 0;
}
