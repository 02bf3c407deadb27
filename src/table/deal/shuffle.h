#pragma once

#include "registry/games_catalogue.h"
#include "platform/device/random_source.h"
#include "records/card.h"

namespace sol {

// Two passes of drawing a random remaining card into a new list.
Deck twoPassShuffle(Deck deck, platform::RandomSource& random);

// The game's deck, shuffled.
Deck buildShuffledDeck(const GameInfo& game, platform::RandomSource& random);

}  // namespace sol
