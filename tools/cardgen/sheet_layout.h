#pragma once

#include <string>
#include <vector>

namespace sol::cardgen {

// One picture of a card sheet and where it lies in the atlas (whole pixels).
struct SheetFrame {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct SheetLayout {
  std::string name;  // "cards_big" or "cards_small"
  int sheetWidth = 0;
  int sheetHeight = 0;
  std::vector<SheetFrame> frames;  // in byte order of the names
};

// The 52 face names followed by the 4 back names, sorted as bytes, which is
// the order of the frame indexes in the sheet description.
std::vector<std::string> cardSheetFrameNames();

bool isCardBack(const std::string& frameName);

// Big sheet (2048 x 2048): faces 200 x 265 on 202 x 267 cells, row by row,
// nine to a row from the top-left corner; the four backs 160 x 240 in one
// column to the right of the faces, 242 px apart, from the top.
SheetLayout bigCardSheetLayout();

// Small sheet (2048 x 1024): all 56 frames 160 x 196 on 162 x 198 cells, row
// by row, twelve to a row from the top-left corner, in frame index order.
SheetLayout smallCardSheetLayout();

}  // namespace sol::cardgen
