#pragma once

#include <optional>

#include "registry/game_list.h"

namespace sol {

// Win detection, the auto-complete offer and the end of a won deal.
class WinFlow {
 public:
  virtual bool checkIfGameWon() = 0;
  virtual bool areAllBasesFilled() = 0;
  virtual void askToCompleteDeal() = 0;
  virtual void showWinningAnimation(const std::string& kind) = 0;
  // Leaves a running win animation (booked when it started) without its
  // winning screen, before the player leaves the table or deals anew; says
  // whether one ran.
  virtual bool settleWinInProgress() = 0;
  // The won game once its win sequence has started, until the table
  // is replaced: the deal is closed, and no touch, stock action, follow-up,
  // redraw, undo or offer may act on it. None while the table plays.
  virtual std::optional<GameId> closedDealGame() = 0;

 protected:
  ~WinFlow() = default;
};

}  // namespace sol
