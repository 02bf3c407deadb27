/*
 * A pass makes one draw per card, over a range that shrinks from the deck's size to 1, so n cards
 * take 2n draws. Changing the number or order of draws changes the deck a seed gives.
 */
#include "table/deal/shuffle.h"

#include "app/catalogue/table_templates.h"

namespace sol {
namespace {

Deck drawAll(Deck source, platform::RandomSource& random) {
  Deck drawn;
  drawn.reserve(source.size());
  while (!source.empty()) {
    const int pick = random.between(1, static_cast<int>(source.size()));
    // Picks count from 1.
    const auto at = source.begin() + (pick - 1);
    drawn.push_back(*at);
    source.erase(at);
  }
  return drawn;
}

}  // namespace

Deck twoPassShuffle(Deck deck, platform::RandomSource& random) {
  return drawAll(drawAll(std::move(deck), random), random);
}

Deck buildShuffledDeck(const GameInfo& game, platform::RandomSource& random) {
  return twoPassShuffle(deckFor(game), random);
}

}  // namespace sol
