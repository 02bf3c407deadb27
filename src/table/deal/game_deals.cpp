/*
 * Builds a starting table in a fixed order: the game's template, its own deal, then the cards the
 * dealer still holds. The stock comes last because filling it empties the deck.
 */
#include "table/deal/game_deals.h"

#include "app/catalogue/table_templates.h"
#include "table/deal/dealer.h"
#include "table/games/games.h"

namespace sol {

TableConfiguration dealGame(const GameInfo& game, Deck shuffledDeck,
                            platform::RandomSource& random) {
  TableConfiguration deal = tableTemplate(game);
  Dealer dealer(std::move(shuffledDeck), random);
  gameDefinition(gameOf(game)).deal(dealer, deal);
  dealer.restToStock(deal.pile);
  return deal;
}

int cardsCountedPerDeal(const GameInfo& game) {
  if (game.deck == DeckKind::twoToJack) {
    return 40;
  }
  // A two-deck game with dealCountsOneDeck set counts 52.
  const bool twoDecks =
      game.deck != DeckKind::single && !gameDefinition(gameOf(game)).flags.dealCountsOneDeck;
  return twoDecks ? 104 : 52;
}

}  // namespace sol
