#pragma once

// The artwork loaded at start-up: the image sheets and the bitmap-font text
// maker. Drawing takes this part, not the whole app.

#include <memory>

#include "app/display/sheet_binding.h"
#include "app/display/text_kit.h"

namespace sol {

// Each sheet pairs its description (sheetInfo...) with the platform sheet.
struct Artwork {
  BoundSheet commonSheet;  // normal or "@2x" by the layout's sufx
  BoundSheet cardsSheetSmall;
  BoundSheet cardsSheetNormal;
  BoundSheet cardsSheet;  // the card sheet in use (returnCardSize)
  std::unique_ptr<TextKit> glyphkit;
};

}  // namespace sol
