/*
 * Deals by shrinking one deck: a card handed out is erased, and the numbers run on from 1 without
 * gaps. An index from a search therefore holds only until the next take or move. An empty deck
 * makes take throw, while passes and restToStock test for it first and simply end.
 */
#include "table/deal/dealer.h"

#include <iterator>
#include <stdexcept>

namespace sol {

CardRecord Dealer::take(bool up) {
  if (deck_.empty()) {
    throw std::logic_error("a deal asked for more cards than its deck holds");
  }
  return takeAt(deck_.size() - 1, up);
}

// The index must be below the deck's size, and cards behind it shift down by one.
CardRecord Dealer::takeAt(std::size_t index, bool up) {
  const auto at = deck_.begin() + static_cast<std::ptrdiff_t>(index);
  CardRecord card{*at, up, nextNumber_++};
  deck_.erase(at);
  return card;
}

std::optional<std::size_t> Dealer::findFromStart(
    const std::function<bool(Card)>& test) const {
  for (std::size_t i = 0; i < deck_.size(); ++i) {
    if (test(deck_[i])) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> Dealer::findFromEnd(
    const std::function<bool(Card)>& test) const {
  for (std::size_t i = deck_.size(); i-- > 0;) {
    if (test(deck_[i])) {
      return i;
    }
  }
  return std::nullopt;
}

// Erasing first means the insertion goes before the new last card: index 0 of A B C D gives B C A
// D.
void Dealer::moveToSecondLast(std::size_t from) {
  const Card card = deck_[from];
  deck_.erase(deck_.begin() + static_cast<std::ptrdiff_t>(from));
  const auto place = deck_.empty() ? deck_.end() : std::prev(deck_.end());
  deck_.insert(place, card);
}

void Dealer::passes(CardLists& columns, int passCount, const PassRule& rule) {
  for (int pass = 1; pass <= passCount; ++pass) {
    for (std::size_t column = 0; column < columns.size(); ++column) {
      if (deck_.empty()) {
        return;
      }
      auto& cards = columns[column];
      if (const auto up = rule(pass, static_cast<int>(column) + 1, cards.size())) {
        cards.push_back(take(*up));
      }
    }
  }
}

void Dealer::restToStock(CardList& stock) {
  while (!deck_.empty()) {
    stock.push_back(take(false));
  }
}

}  // namespace sol
