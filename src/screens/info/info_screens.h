#pragma once

// The one-button popups: the rules of a game, the credits and the first-run
// intro. Each replaces any open popup and closes 10 ms after its OK.

#include <functional>
#include <string>

#include "app/popup/popup.h"

namespace sol {

// What an info popup shows, for the caller to look at or touch.
struct InfoPopup {
  PopupFrame popup;
  DisplayText header;
  DisplayText body;
  PopupButton ok;
  platform::DisplayObject icon;  // the game's icon (rules only)
};

// The rules of a game of the catalogue, by its key ("klondike_medium").
InfoPopup showInfoScreen(App& app, GameId game);

// The credits; their OK closes them and then runs `afterOk`, which the
// settings screen uses to open itself again.
InfoPopup showCreditsScreen(App& app, std::function<void()> afterOk);

// The welcome shown once on a fresh install: marks itself seen at once and
// saves at its OK, so an app stopped before any save shows it again.
InfoPopup showIntroScreen(App& app);

}  // namespace sol
