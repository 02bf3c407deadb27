// fontbake: bakes a TrueType/OpenType font into a BMFont text file and its
// page PNG, with colour, outline and shadow baked in.
//   fontbake FONT_FILE NAME STYLE OUT_DIR [SIZE]
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "bake.h"
#include "usage/tool_usage.h"

namespace {

constexpr const char* kUsage =
    "usage: fontbake FONT_FILE NAME white|brown|gold OUT_DIR [SIZE]\n"
    "Bakes a TrueType or OpenType font into the bitmap font NAME.fnt and its page\n"
    "NAME_0.png in OUT_DIR, in one of the game's three styles, drawn at SIZE pixels\n"
    "(40 by default); the build runs it.\n";

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = tools::answerUsage(argc, argv, kUsage)) return *status;
  if (argc < 5 || argc > 6) {
    std::cerr << kUsage;
    return 2;
  }
  fontbake::BakeRequest request{argv[1], argv[2], argv[3], argv[4], argc == 6 ? std::atoi(argv[5]) : 40};
  try {
    fontbake::bake(request);
  } catch (const std::exception& e) {
    std::cerr << "fontbake " << request.name << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
