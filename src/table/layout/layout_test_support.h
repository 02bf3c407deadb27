#pragma once

#include <string_view>

#include "registry/games_catalogue.h"
#include "app/catalogue/table_templates.h"
#include "records/table_configuration.h"

namespace sol::testing {

// The game's empty template, as a deal starts before its cards are laid out.
inline TableConfiguration emptyTable(std::string_view key) {
  const GameInfo* game = findGameByKey(key);
  return game != nullptr ? tableTemplate(*game) : TableConfiguration{};
}

// `count` face-up cards numbered from `firstNumber`; the ranks cycle through
// the Hearts from the Ace.
inline CardList faceUpCards(int count, int firstNumber = 1) {
  CardList cards;
  for (int i = 0; i < count; ++i) {
    cards.push_back({Card{kAce + i % 13, Suit::hearts}, true, firstNumber + i});
  }
  return cards;
}

}  // namespace sol::testing
