#pragma once
// The table of common-sheet frames (assets/common/frames.json): names,
// natural sizes, uses, the one fixed trim, and the sequences by frame name.

#include <optional>
#include <string>
#include <vector>

namespace artgen {

struct Trim {
  int x, y, width, height;
};

struct FrameEntry {
  std::string name;
  int width = 0;
  int height = 0;
  std::optional<Trim> fixedTrim;
  bool whole = false;  // fixed layout: never trimmed
};

struct SequenceEntry {
  std::string name;
  std::vector<std::string> frames;
};

struct FrameTable {
  std::vector<FrameEntry> frames;
  std::vector<SequenceEntry> sequences;
};

// Exits with a clear message when the file is missing or malformed.
FrameTable readFrameTable(const std::string& path);

}  // namespace artgen
