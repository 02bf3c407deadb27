#pragma once

#include "app/persistence/game_knowledge.h"

namespace sol {

// What the games' own definitions tell the loader: the limits of their
// tables on the statistics (reference scores, cards per deal, the bonus
// experience a win can earn, the experience ceiling of play, the last
// level), and the checks of a saved deal against its game's rules, its deal
// and the level that opens it.
GameKnowledge gameKnowledge();

}  // namespace sol
