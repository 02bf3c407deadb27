/*
 * Builds the win sequence on the game's table and connects it.
 */
#include "game/wire_winning.h"

namespace sol {

std::shared_ptr<WinSequence> wireWinning(Game& game) {
  auto sequence = std::make_shared<WinSequence>(*game.table);
  connectWinSequence(sequence);
  return sequence;
}

}  // namespace sol
