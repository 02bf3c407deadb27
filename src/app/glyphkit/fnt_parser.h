#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/glyphkit/bitmap_font.h"

namespace sol {

// One line of a font file: its tag and its key=value pairs in order.
struct FntLine {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> pairs;
};

// Splits a line: optional white space, the tag (letters and underscores),
// then key=value pairs whose value is a double-quoted text or a run of
// non-space characters. Stops where no key and "=" begin.
FntLine splitFntLine(std::string_view line);

// Parses the text format of a BMFont file. sourceName (the file's path) only
// labels error messages, which also name the line.
FontLoad parseFnt(std::string_view content, std::string_view sourceName);

}  // namespace sol
