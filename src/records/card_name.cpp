/*
 * Converts between a Card and its text, using the same two tables in both directions so that
 * writing and reading cannot drift apart. The position in a table is the meaning: the index is the
 * rank or the Suit value, so the suit letters must keep the order of the enum.
 */
#include "records/card_name.h"

#include <array>

namespace sol {
namespace {

// Indexed by rank; 0 is no rank.
constexpr std::array<std::string_view, 14> kValueTexts{"",  "A", "2", "3",  "4", "5", "6",
                                                       "7", "8", "9", "10", "J", "Q", "K"};
// Indexed by Suit.
constexpr std::string_view kSuitLetters = "DHSW";

}  // namespace

// Gives a text for any input: a rank or suit outside the tables becomes "?", so a default Card,
// with rank 0, is written as "c?_D". cardFromName does not read such a text back.
std::string cardName(Card card) {
  const bool known = card.rank >= kAce && card.rank <= kKing;
  const auto suit = static_cast<std::size_t>(card.suit);
  std::string name = "c";
  name += known ? kValueTexts[static_cast<std::size_t>(card.rank)] : "?";
  name += '_';
  name += suit < kSuitLetters.size() ? kSuitLetters[suit] : '?';
  return name;
}

std::optional<Card> cardFromName(std::string_view name) {
  if (name.size() < 4 || name.front() != 'c' || name[name.size() - 2] != '_') {
    return std::nullopt;
  }
  const auto suit = kSuitLetters.find(name.back());
  if (suit == std::string_view::npos) {
    return std::nullopt;
  }
  // Drops the "c" in front and the underscore and suit behind: "c10_D" has 5 characters, so 2
  // remain, "10". Comparing text rather than a number refuses "c02_S".
  const std::string_view value = name.substr(1, name.size() - 3);
  for (int rank = kAce; rank <= kKing; ++rank) {
    if (value == kValueTexts[static_cast<std::size_t>(rank)]) {
      return Card{rank, static_cast<Suit>(suit)};
    }
  }
  return std::nullopt;
}

}  // namespace sol
