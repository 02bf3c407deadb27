#include "app/state/card_size.h"

namespace sol {

void returnCardSize(App& app) {
  if (app.saved.settings.cardSize == "large") {
    app.layout.cardOverlap = 0.2;
    app.layout.cardHR = 1.325;
    app.art.cardsSheet = app.art.cardsSheetNormal;
  } else if (app.saved.settings.cardSize == "small") {
    app.layout.cardOverlap = 0.25;
    app.layout.cardHR = 1.225;
    app.art.cardsSheet = app.art.cardsSheetSmall;
  }
}

}  // namespace sol
