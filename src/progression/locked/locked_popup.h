#pragma once

// The popup of a game the player's level has not opened yet, with its offer
// of one deal for a video; the coming-soon variant; and the popup that says
// no video is available.

#include <optional>
#include <string>

#include "registry/game_list.h"
#include "app/popup/popup.h"
#include "app/state/app_state.h"
#include "progression/locked/video_ads.h"
#include "app/scene/deal_starter.h"

namespace sol {

struct LockedGame {
  LockedGame(App& owner, DealStarter& dealer) : app(owner), deals(dealer) {}

  App& app;
  VideoAds ads;
  DealStarter& deals;  // the deal a watched video gives
};

struct LockedPopup {
  PopupFrame frame;
  DisplayText header;
  DisplayText body;
  PopupButton back;
  std::optional<PopupButton> video;  // absent on the coming-soon popup
};

// The locked-game popup of a game, or the coming-soon popup for no game.
LockedPopup showLockedInfoScreen(LockedGame& locked, std::optional<GameId> game);

// What the video button does on release: a deal of the game when a video
// could be shown, else the no-video popup.
void playVideoAd(LockedGame& locked, GameId game);

struct NoVideoPopup {
  PopupFrame frame;
  DisplayText header;
  DisplayText body;
  PopupButton back;
};

NoVideoPopup showNoVideoPopup(LockedGame& locked);

}  // namespace sol
