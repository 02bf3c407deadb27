#include "app/state/card_size.h"

namespace sol {

void returnCardSize(App& app) {
  if (app.saved.settings.cardSize == "large") {
    app.cardOverlap = 0.2;
    app.cardHR = 1.325;
    app.cardsSheet = app.cardsSheetNormal;
  } else if (app.saved.settings.cardSize == "small") {
    app.cardOverlap = 0.25;
    app.cardHR = 1.225;
    app.cardsSheet = app.cardsSheetSmall;
  }
}

void releaseUnusedCardSheet(const App& app) {
  const platform::Texture* inUse = app.cardsSheet.sheet ? app.cardsSheet.sheet->texture().get() : nullptr;
  for (const BoundSheet* sheet : {&app.cardsSheetSmall, &app.cardsSheetNormal}) {
    if (sheet->sheet && sheet->sheet->texture() && sheet->sheet->texture().get() != inUse) {
      sheet->sheet->texture()->release();
    }
  }
}

}  // namespace sol
