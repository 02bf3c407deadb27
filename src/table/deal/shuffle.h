#pragma once

#include <string>
#include <vector>

#include "app/catalogue/games_catalogue.h"
#include "platform/device/random_source.h"

namespace sol {

// Two passes of drawing a random remaining card into a new list.
std::vector<std::string> twoPassShuffle(std::vector<std::string> deck,
                                        platform::RandomSource& random);

// The game's deck, shuffled.
std::vector<std::string> buildShuffledDeck(const GameInfo& game, platform::RandomSource& random);

}  // namespace sol
