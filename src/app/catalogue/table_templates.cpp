#include "app/catalogue/table_templates.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace sol {
namespace {

// The ranks in the order their saved names sort as text: "10", "2" .. "9",
// "A", "J", "K", "Q". Deals shuffle from this order, so it must not change.
constexpr std::array<int, 13> kRankOrder{10, 2, 3, 4, 5, 6, 7, 8, 9, kAce, kJack, kKing, kQueen};

CardLists emptyLists(int count) { return CardLists(static_cast<std::size_t>(count)); }

// For each value in the fixed order, the given suits in turn; the run twice
// when `twice` is set.
Deck deckOf(std::initializer_list<Suit> suits, bool twice) {
  Deck deck;
  for (const int rank : kRankOrder) {
    for (const Suit suit : suits) {
      deck.push_back({rank, suit});
    }
  }
  if (twice) {
    const auto firstRun = deck;
    deck.insert(deck.end(), firstRun.begin(), firstRun.end());
  }
  return deck;
}

constexpr auto kD = Suit::diamonds;
constexpr auto kH = Suit::hearts;
constexpr auto kS = Suit::spades;
constexpr auto kW = Suit::clubs;

}  // namespace

TableConfiguration tableTemplate(const GameInfo& game) {
  TableConfiguration deal;
  deal.game = gameOf(game);
  deal.askedToComplete = game.askedToComplete;
  deal.pilecyclesleft = game.pilecyclesleft;
  deal.columns = emptyLists(game.columns);
  deal.base = emptyLists(game.foundations);
  deal.pileshow = emptyLists(game.wastePiles);
  deal.emptyCell = emptyLists(game.freeCells);
  return deal;
}

Deck deckSingle() { return deckOf({kD, kH, kS, kW}, false); }
Deck deckDouble() { return deckOf({kD, kH, kS, kW}, true); }
Deck deckSpadesOnly() { return deckOf({kS, kS, kS, kS}, true); }
Deck deckHeartsSpades() { return deckOf({kH, kH, kS, kS}, true); }

Deck deckFor(const GameInfo& game) {
  switch (game.deck) {
    case DeckKind::single:
      return deckSingle();
    case DeckKind::doubled:
      return deckDouble();
    case DeckKind::spadesOnly:
      return deckSpadesOnly();
    case DeckKind::heartsSpades:
      return deckHeartsSpades();
    case DeckKind::twoToJack: {
      auto deck = deckSingle();
      std::erase_if(deck, [](Card card) { return card.rank == kAce || card.rank == kQueen || card.rank == kKing; });
      return deck;
    }
  }
  return deckSingle();
}

}  // namespace sol
