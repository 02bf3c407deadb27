#pragma once

#include <memory>

#include "game/game.h"
#include "screens/winning/win_sequence.h"

namespace sol {

// Points the win animation and the winning screen's tick steps of the game
// at one win sequence, which the hooks keep alive. Its showRateUsPopup is
// left to be pointed at the rate-us prompt.
std::shared_ptr<WinSequence> wireWinning(Game& game);

}  // namespace sol
