#pragma once

#include <string>
#include <string_view>

#include "app/catalogue/games_catalogue.h"
#include "app/catalogue/table_templates.h"
#include "records/table_configuration.h"

namespace sol::testing {

// The game's empty template, as a deal starts before its cards are laid out.
inline TableConfiguration emptyTable(std::string_view key) {
  const GameInfo* game = findGameByKey(key);
  return game != nullptr ? tableTemplate(*game) : TableConfiguration{};
}

// `count` face-up cards numbered from `firstNumber`; the names cycle through
// the Hearts so that every name is valid.
inline CardList faceUpCards(int count, int firstNumber = 1) {
  static constexpr std::string_view kValues[] = {"A", "2", "3", "4", "5", "6", "7",
                                                 "8", "9", "10", "J", "Q", "K"};
  CardList cards;
  for (int i = 0; i < count; ++i) {
    cards.push_back({"c" + std::string(kValues[i % 13]) + "_H", true, firstNumber + i});
  }
  return cards;
}

}  // namespace sol::testing
