#pragma once

#include "registry/game_list.h"

namespace sol {

// Deals a fresh game, for modules that offer one.
class DealStarter {
 public:
  virtual void startFreshGame(GameId game) = 0;

 protected:
  ~DealStarter() = default;
};

}  // namespace sol
