#pragma once

#include "registry/games_catalogue.h"
#include "platform/device/random_source.h"
#include "records/table_configuration.h"

namespace sol {

// Lays a shuffled deck out into a fresh template of the game, as that game
// starts. Montana also draws its four gaps from `random`.
TableConfiguration dealGame(const GameInfo& game, Deck shuffledDeck,
                            platform::RandomSource& random);

// The cards a deal of the game adds to allCardsDealt (ants counts 52 of its 104).
int cardsCountedPerDeal(const GameInfo& game);

}  // namespace sol
