#pragma once

// The end of a won deal: the win animation on the table's card pictures,
// then the winning screen that counts the booked figures up beside
// fireworks and leads to the same game again or to the menu. The win is
// booked by progression (bookFinishedDeal) when the sequence starts.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "registry/game_list.h"
#include "app/display/display_text.h"
#include "progression/bonus/calculate_score.h"
#include "app/scene/rate_us_opener.h"
#include "table/view/table_engine.h"

namespace sol {

// One per run: the winning screen's figures and fireworks, which the scene's
// tick advances while the screen is up.
struct WinSequence {
  WinSequence(TableEngine& engine, RateUsOpener& prompt) : table(engine), app(engine.app), rateUs(prompt) {}
  WinSequence(const WinSequence&) = delete;
  WinSequence& operator=(const WinSequence&) = delete;

  TableEngine& table;
  App& app;

  // The won deal's game, from the start of its win sequence (which has
  // the win booked) until the table is replaced by a new deal or the menu; none
  // while the table plays. Every input path of the table asks it first.
  std::optional<GameId> closedGame;

  WinResult winTargetResult;  // the figures to count up to
  WinResult winShownResult;   // the figures shown so far
  DisplayText winValuesText;  // the value column
  // Live bursts of 20 particles each; the fireworks round prunes them.
  std::vector<std::vector<platform::DisplayObject>> fireworkBursts;
  std::array<std::string, 5> particleFrames{"hud_particle_1", "hud_particle_2", "hud_particle_3", "hud_particle_4",
                                            "hud_particle_5"};

  // The rate-us prompt, which carries out the button's action ("reshuffle"
  // with the game's key, or "backtomain") when it closes.
  RateUsOpener& rateUs;

  // Its animations; they end with it. Last, so that they go first. The
  // cracker sounds still to come have their own, dropped with the fireworks.
  platform::CallbackScope crackers{app.host};
  platform::CallbackScope callbacks{app.host};
};

}  // namespace sol
