#pragma once

// Tests write their cards by their saved names ("c10_D"); these turn a name
// into the card. A text that is no card name throws, so a mistyped case
// fails its test instead of testing something else.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "records/card_name.h"
#include "records/card_record.h"

namespace sol::testing {

inline Card cardNamed(std::string_view name) {
  const auto card = cardFromName(name);
  if (!card) throw std::invalid_argument("not a card name: \"" + std::string(name) + "\"");
  return *card;
}

inline CardRecord cardRecord(std::string_view name, bool revealed, int number) {
  return {cardNamed(name), revealed, number};
}

inline std::vector<std::string> cardNames(const Deck& deck) {
  std::vector<std::string> names;
  for (const Card card : deck) names.push_back(cardName(card));
  return names;
}

}  // namespace sol::testing
