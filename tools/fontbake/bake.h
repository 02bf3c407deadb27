#pragma once

#include <string>

namespace fontbake {

struct BakeRequest {
  std::string fontFile;  // TrueType or OpenType source
  std::string name;      // output NAME.fnt and NAME_0.png
  std::string style;     // white, brown or gold
  std::string outDir;
  int size = 40;         // cell height in pixels
};

// Renders the characters, packs the page, writes the .fnt and its PNG.
void bake(const BakeRequest& request);

}  // namespace fontbake
