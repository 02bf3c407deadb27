/*
 * Works out where each card picture lies in the two atlases. Both layouts walk the same sorted
 * name list and append frames in that order, so a card has the same frame index in both sheets
 * even though the places differ.
 */
#include "sheet_layout.h"

#include <algorithm>
#include <array>

namespace sol::cardgen {

namespace {

constexpr std::array<const char*, 13> kValues = {"A", "2", "3", "4", "5", "6", "7",
                                                 "8", "9", "10", "J", "Q", "K"};
constexpr std::array<const char*, 4> kSuits = {"D", "H", "S", "W"};
constexpr int kBackCount = 4;

// Pixels left free to the right of and below each picture.
constexpr int kGap = 2;

struct Grid {
  int cellWidth;
  int cellHeight;
  int columns;
};

// Slots count along the rows from 0: on the nine-column face grid, slot 10 is column 1 of row 1,
// at (202, 267).
SheetFrame placeOnGrid(const std::string& name, int slot, const Grid& grid, int width,
                       int height) {
  return {name, (slot % grid.columns) * grid.cellWidth, (slot / grid.columns) * grid.cellHeight,
          width, height};
}

}  // namespace

std::vector<std::string> cardSheetFrameNames() {
  std::vector<std::string> names;
  for (const char* value : kValues) {
    for (const char* suit : kSuits) {
      names.push_back(std::string("c") + value + "_" + suit);
    }
  }
  for (int i = 1; i <= kBackCount; ++i) {
    names.push_back("rev_default_" + std::to_string(i));
  }
  // In byte order "c10_D" comes before "c2_D", and the backs come last because 'r' follows 'c'.
  std::sort(names.begin(), names.end());
  return names;
}

bool isCardBack(const std::string& frameName) { return frameName.starts_with("rev_"); }

SheetLayout bigCardSheetLayout() {
  constexpr int kFaceWidth = 200;
  constexpr int kFaceHeight = 265;
  constexpr int kBackWidth = 160;
  constexpr int kBackHeight = 240;
  constexpr Grid kFaces{kFaceWidth + kGap, kFaceHeight + kGap, 9};
  // The nine columns end at 1818, so the backs reach 1978 of 2048. The 52 faces take six rows,
  // 1602 px.
  constexpr int kBackColumnX = kFaces.columns * kFaces.cellWidth;
  constexpr int kBackStep = kBackHeight + kGap;

  SheetLayout layout{"cards_big", 2048, 2048, {}};
  // Separate counters keep the backs from using up cells of the face grid.
  int face = 0;
  int back = 0;
  for (const std::string& name : cardSheetFrameNames()) {
    if (isCardBack(name)) {
      layout.frames.push_back({name, kBackColumnX, back++ * kBackStep, kBackWidth, kBackHeight});
    } else {
      layout.frames.push_back(placeOnGrid(name, face++, kFaces, kFaceWidth, kFaceHeight));
    }
  }
  return layout;
}

SheetLayout smallCardSheetLayout() {
  constexpr int kWidth = 160;
  constexpr int kHeight = 196;
  // Twelve columns take 1944 of 2048 px, and 56 frames fill five rows, 990 of 1024 px.
  constexpr Grid kCells{kWidth + kGap, kHeight + kGap, 12};

  SheetLayout layout{"cards_small", 2048, 1024, {}};
  int slot = 0;
  for (const std::string& name : cardSheetFrameNames()) {
    layout.frames.push_back(placeOnGrid(name, slot++, kCells, kWidth, kHeight));
  }
  return layout;
}

}  // namespace sol::cardgen
