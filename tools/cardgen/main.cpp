// cardgen: draws the big and the small card atlas with their descriptions.
//
//   cardgen --deck DECK.svgz --font FONT.ttf --backs DIR --out DIR
//   cardgen --deck DECK.svgz --font FONT.ttf --backs DIR --preview FILE.png
//
// DECK is a free SVG deck whose court cards give the portraits; FONT draws
// the values; DIR holds rev_default_1.svg ... rev_default_4.svg. Same inputs
// give byte-identical outputs.
#include <cairo.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "preview.h"
#include "usage/tool_usage.h"
#include "sheet_description.h"
#include "sheet_painter.h"

namespace {

using namespace sol::cardgen;

// Collects name and value pairs, the last value winning when a name is repeated. A final name
// without a value is never stored: "--deck a --font b --backs" ends in "missing option --backs".
std::map<std::string, std::string> readOptions(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) {
    options[argv[i]] = argv[i + 1];
  }
  for (const char* needed : {"--deck", "--font", "--backs"}) {
    if (!options.contains(needed)) {
      throw std::runtime_error(std::string("missing option ") + needed);
    }
  }
  // One of the two outputs is enough, and both may be given together.
  if (!options.contains("--out") && !options.contains("--preview")) {
    throw std::runtime_error("give --out DIR or --preview FILE");
  }
  return options;
}

// Binary mode keeps line ends as they are in the text, so the bytes do not depend on the platform.
// A file that cannot be opened leaves the stream failed, which the test after the write also
// catches.
void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
}

// Writes the picture and its description under the layout's name into an existing folder. The
// description follows only when the picture was written.
void writeSheet(const SheetLayout& layout, const CardArtwork& art, const std::string& folder) {
  cairo_surface_t* sheet = paintSheet(layout, art);
  const std::string png = folder + "/" + layout.name + ".png";
  const cairo_status_t status = cairo_surface_write_to_png(sheet, png.c_str());
  // The surface belongs to this function, so it is released before the status is tested; the throw
  // below then leaks nothing.
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + png);
  }
  writeText(folder + "/" + layout.name + ".json", sheetDescriptionJson(layout));
}

}  // namespace

constexpr const char* kUsage =
    "usage: cardgen --deck DECK.svgz --font FONT.ttf --backs DIR (--out DIR | --preview FILE.png)\n"
    "Draws the big and the small card sheet with their descriptions; the build runs it.\n"
    "  --deck FILE      a free SVG deck whose court cards give the portraits\n"
    "  --font FILE      the font of the corner values\n"
    "  --backs DIR      rev_default_1.svg ... rev_default_4.svg\n"
    "  --out DIR        write both sheets and their descriptions there\n"
    "  --preview FILE   write a preview of the faces as a PNG\n";

int main(int argc, char** argv) {
  if (const auto status =
          tools::answerUsage(argc, argv, kUsage, {"--deck", "--font", "--backs", "--out", "--preview"})) {
    return *status;
  }
  try {
    const auto options = readOptions(argc, argv);
    const OutlineFont font(options.at("--font"));
    const CourtArt courts(options.at("--deck"));
    // The artwork holds references to the font and the court pictures, not copies, so both are
    // declared before it and outlive it.
    const CardArtwork art{{font, courts}, options.at("--backs")};
    // The preview comes first, so an error in it leaves the sheets unwritten.
    if (options.contains("--preview")) {
      writePreview(options.at("--preview"), art);
    }
    if (options.contains("--out")) {
      writeSheet(bigCardSheetLayout(), art, options.at("--out"));
      writeSheet(smallCardSheetLayout(), art, options.at("--out"));
    }
  } catch (const std::exception& error) {
    // Missing options and failed reads or writes arrive here as exceptions and end the run with
    // status 1.
    std::fprintf(stderr, "cardgen: %s\n%s", error.what(), kUsage);
    return 1;
  }
  return 0;
}
