#pragma once

// The prompt that asks the player to rate the app in the store. It lives in
// a layer of its own (rateUsGroup), not in the shared popup layer, and
// carries out the caller's pending action after either answer.

#include <string>

#include "app/popup/popup.h"
#include "app/state/app_state.h"
#include "app/scene/deal_starter.h"
#include "app/scene/rate_us_opener.h"

namespace sol {

struct RateUs final : RateUsOpener {
  RateUs(App& owner, DealStarter& dealer) : app(owner), deals(dealer) {}

  // The menu and the winning screen open the prompt here.
  void showRateUsPopup(const std::string& funct, std::optional<GameId> game) override;

  App& app;
  DealStarter& deals;  // the deal of a pending "reshuffle"
};

struct RateUsPrompt {
  PopupFrame frame;  // its layer is rateUsGroup
  DisplayText header;
  DisplayText body;
  PopupButton accept;
  PopupButton later;
};

// Opens the prompt. funct is the pending action: "reshuffle" (deal the game
// `game` again), "backtomain" (back to the menu) or "" (nothing).
RateUsPrompt showRateUsPopup(RateUs& rateUs, const std::string& funct = "", std::optional<GameId> game = std::nullopt);

// How long the note that the store cannot be reached stays on screen.
inline constexpr double kRatingUnavailableNoteMs = 2500;

}  // namespace sol
