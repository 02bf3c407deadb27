#pragma once

// The numbers that screens are laid out by: the design space, the image
// variant, the card geometry, and the sizes of bitmap-font texts.

#include <string>

namespace sol {

struct LayoutMetrics {
  double cW = 480;  // design width and height
  double cH = 320;
  std::string sufx;  // image variant: "@2x" or ""
  double scor = 1;   // scale factor of sprite buttons
  double oneSpaceWidth = 0;
  double cardOverlap = 0;  // fan step of a column, share of the card height
  double cardHR = 0;       // card height / card width
};

struct TextSizes {
  double smallBodySize = 8;
  double basicBodySize = 9;
  double mediumHeaderSize = 10;
  double menuCardsHeaderSize = 10;
  double bigBodySize = 11;
  double basicHeaderSize = 13;
  double bigHeaderSize = 14;
};

}  // namespace sol
