
/*
 * Shows the star rating and progress system helps through one shared popup frame. showHelp opens
 * the popup first, since header, body and button are then added to the frame it returns. The star
 * text is put together from localized pieces around two score limits taken from the game's
 * maxScore.
 */
#include "registry/games_catalogue.h"
#include "app/popup/popup.h"
#include "screens/menu/menu_parts.h"

namespace sol {
namespace {

// The shared frame of both helps: header, body and an OK button that closes.
void showHelp(MainMenu& menu, const std::string& headerKey, const std::string& body, std::size_t lineBytes) {
  App& app = menu.app;
  const PopupFrame popup = openPopup(app, 0.7 * app.layout.cH, 0.7 * app.layout.cH);
  addPopupHeader(app, popup, app.locs.displayString(headerKey), app.textSizes.basicHeaderSize);
  addPopupBody(app, popup, body, lineBytes, app.textSizes.mediumHeaderSize);
  ButtonOptions ok;
  ok.sequence = "button_wide_green";
  ok.label = app.locs.displayString("TXT_BUTTON_OK");
  ok.scale = 0.2;
  // Captures only the app, because the popup frame is a local that is gone when the button is
  // pressed.
  ok.action = [&app] { closePopupAfter(app, 10); };
  addPopupButton(app, popup, ok);
}

// tenths / 10 of m, rounded up, in whole numbers so that 0.6 x 8195 stays 4917.
std::string tenthsRoundedUp(int m, int tenths) { return std::to_string((tenths * m + 9) / 10); }

}  // namespace

std::string starRatingBody(const Localization& locs, GameId game) {
  const int m = gameInfo(game).maxScore;
  // For a maxScore of 8195 the limits are 2459 (2458.5 rounded up) and 4917. Nothing is put
  // between the pieces, so the texts must bring their own spaces.
  return locs.displayString("TXT_STAR_RATING_BODY_1") + tenthsRoundedUp(m, 3) +
         locs.displayString("TXT_STAR_RATING_BODY_2") + tenthsRoundedUp(m, 6) +
         locs.displayString("TXT_STAR_RATING_BODY_3");
}

void showStarRatingScreen(MainMenu& menu, GameId game) {
  showHelp(menu, "TXT_STAR_RATING_HEAD", starRatingBody(menu.app.locs, game), 40);
}

void showProgressSystemScreen(MainMenu& menu) {
  showHelp(menu, "TXT_PROGRESS_SYSTEM_HEAD", menu.app.locs.displayString("TXT_PROGRESS_SYSTEM_BODY"), 39);
}

}  // namespace sol
