#pragma once

// The text form of a card: "c" + value ("A", "2" to "10", "J", "Q", "K") +
// "_" + suit letter ("D", "H", "S", "W"), e.g. "c10_D". Save files and
// scripts hold cards by it, and it names a card's face frame on the card
// sheets; nothing else reads it.

#include <optional>
#include <string>
#include <string_view>

#include "records/card.h"

namespace sol {

std::string cardName(Card card);
// The card of one of the 52 names; nothing for any other text.
std::optional<Card> cardFromName(std::string_view name);

}  // namespace sol
