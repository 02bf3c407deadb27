#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace sol {

// The four suits; a saved card name writes them as "D", "H", "S" and "W".
enum class Suit : std::uint8_t { diamonds, hearts, spades, clubs };

enum class CardColour : std::uint8_t { red, black };

inline constexpr int kAce = 1;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;

// Which card it is: a rank from 1 (Ace) to 13 (King) and a suit. The deal
// and every rule work on this; names such as "c10_D" exist only where a card
// is read or written as text (card_name.h).
struct Card {
  int rank = 0;
  Suit suit = Suit::diamonds;

  constexpr CardColour colour() const {
    return suit == Suit::spades || suit == Suit::clubs ? CardColour::black : CardColour::red;
  }

  bool operator==(const Card&) const = default;
  auto operator<=>(const Card&) const = default;
};

// Cards in the order a deal hands them out.
using Deck = std::vector<Card>;

}  // namespace sol
