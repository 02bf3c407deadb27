#include "app/catalogue/table_templates.h"

#include <algorithm>
#include <array>

#include "records/card_functions.h"

namespace sol {
namespace {

constexpr std::array<std::string_view, 13> kValueOrder{"10", "2", "3", "4", "5", "6", "7",
                                                       "8",  "9", "A", "J", "K", "Q"};

std::string cardName(std::string_view value, char suit) {
  return "c" + std::string(value) + "_" + suit;
}

CardLists emptyLists(int count) { return CardLists(static_cast<std::size_t>(count)); }

// For each value in the fixed order, the given suits in turn; the run twice
// when `twice` is set.
std::vector<std::string> deckOf(std::string_view suits, bool twice) {
  std::vector<std::string> deck;
  for (const auto value : kValueOrder) {
    for (const char suit : suits) {
      deck.push_back(cardName(value, suit));
    }
  }
  if (twice) {
    const auto firstRun = deck;
    deck.insert(deck.end(), firstRun.begin(), firstRun.end());
  }
  return deck;
}

}  // namespace

TableConfiguration tableTemplate(const GameInfo& game) {
  TableConfiguration deal;
  deal.gameName = std::string(game.key);
  deal.askedToComplete = game.askedToComplete;
  deal.pilecyclesleft = game.pilecyclesleft;
  deal.columns = emptyLists(game.columns);
  deal.base = emptyLists(game.foundations);
  deal.pileshow = emptyLists(game.wastePiles);
  deal.emptyCell = emptyLists(game.freeCells);
  return deal;
}

std::vector<std::string> deckSingle() { return deckOf("DHSW", false); }
std::vector<std::string> deckDouble() { return deckOf("DHSW", true); }
std::vector<std::string> deckSpadesOnly() { return deckOf("SSSS", true); }
std::vector<std::string> deckHeartsSpades() { return deckOf("HHSS", true); }

std::vector<std::string> deckFor(const GameInfo& game) {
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
      std::erase_if(deck, [](const std::string& name) {
        const int value = returnCardValue(name);
        return value == 1 || value == 12 || value == 13;
      });
      return deck;
    }
  }
  return deckSingle();
}

}  // namespace sol
