#pragma once
// Description of one texture atlas: where each named frame lies and which
// named frame sequences multi-state sprites are made of.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sol {

struct SheetFrame {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int sourceX = 0;
  int sourceY = 0;
  int sourceWidth = 0;
  int sourceHeight = 0;
};

struct SheetSequence {
  std::string name;
  std::vector<int> frames;  // 1-based indexes into SheetData::frames
  int time = 0;
  int loopCount = 0;
};

struct SheetData {
  std::vector<SheetFrame> frames;  // ascending byte order of names
  int sheetContentWidth = 0;
  int sheetContentHeight = 0;
};

class SheetInfo {
 public:
  SheetInfo() = default;
  SheetInfo(SheetData data, std::vector<SheetSequence> sequences);

  const SheetData& getSheet() const { return sheetData; }
  // 1-based position of the frame, nothing when the sheet has no such frame.
  std::optional<int> getFrameIndex(std::string_view name) const;
  const std::vector<SheetSequence>& getSequenceData() const { return spriteSequence; }
  const SheetSequence* findSequence(std::string_view name) const;
  const SheetFrame* findFrame(std::string_view name) const;

  SheetData sheetData;
  std::map<std::string, int, std::less<>> frameIndex;
  std::vector<SheetSequence> spriteSequence;
};

struct SheetLoadResult {
  std::optional<SheetInfo> sheet;
  std::string error;  // set when sheet is empty
};

// Parses a description in the generated JSON form and checks it is coherent
// (names sorted and unique, rectangles inside the atlas, sequence indexes valid).
SheetLoadResult parseSheetInfo(std::string_view json);
SheetLoadResult loadSheetInfo(const std::string& path);

// Loads a description; on failure prints a clear message on stderr and returns
// an empty sheet, in which every lookup yields nothing.
SheetInfo loadSheetInfoOrEmpty(const std::string& path);

}  // namespace sol
