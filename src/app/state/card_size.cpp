/*
 * Applies the card-size setting to layout and artwork, and releases the texture of a sheet left
 * idle. Call returnCardSize first: the release goes by what `cardsSheet` holds.
 */
#include "app/state/card_size.h"

namespace sol {

void returnCardSize(const Settings& settings, LayoutMetrics& layout, Artwork& art) {
  if (settings.cardSize == "large") {
    layout.cardOverlap = 0.2;
    layout.cardHR = 1.325;
    art.cardsSheet = art.cardsSheetNormal;
  } else if (settings.cardSize == "small") {
    layout.cardOverlap = 0.25;
    layout.cardHR = 1.225;
    art.cardsSheet = art.cardsSheetSmall;
  }
}

void releaseUnusedCardSheet(const Artwork& art) {
  const platform::Texture* inUse = art.cardsSheet.sheet ? art.cardsSheet.sheet->texture().get() : nullptr;
  for (const BoundSheet* sheet : {&art.cardsSheetSmall, &art.cardsSheetNormal}) {
    // Textures are compared, so one shared with the current sheet stays.
    if (sheet->sheet && sheet->sheet->texture() && sheet->sheet->texture().get() != inUse) {
      sheet->sheet->texture()->release();
    }
  }
}

}  // namespace sol
