#pragma once

#include <functional>
#include <optional>

#include "platform/device/random_source.h"
#include "records/table_configuration.h"

namespace sol {

// Hands the cards of a shuffled deck out one at a time, numbering them in
// the order they are placed. Cards come from the end of the deck unless one
// is searched for.
class Dealer {
 public:
  Dealer(Deck deck, platform::RandomSource& random)
      : deck_(std::move(deck)), random_(random) {}

  bool empty() const { return deck_.empty(); }
  const Deck& deck() const { return deck_; }
  // For deals that draw more than the shuffle (montana's gaps).
  platform::RandomSource& random() { return random_; }

  // The deck's last card, numbered.
  CardRecord take(bool up);
  // The card at a deck index, numbered.
  CardRecord takeAt(std::size_t index, bool up);

  // Index of the first card from the start (or from the end) that passes the test.
  std::optional<std::size_t> findFromStart(const std::function<bool(Card)>& test) const;
  std::optional<std::size_t> findFromEnd(const std::function<bool(Card)>& test) const;
  // Moves the card at `from` so that it is the deck's second-to-last card.
  void moveToSecondLast(std::size_t from);

  // Face of the card a pass gives a column: nothing to skip the column.
  // Pass and column count from 1; height is the column's size before the card.
  using PassRule = std::function<std::optional<bool>(int pass, int column, std::size_t height)>;
  // Passes over the columns, from column 1 upward; stops when the deck is empty.
  void passes(CardLists& columns, int passCount, const PassRule& rule);
  // The rest of the deck to the stock, face down: the last card first.
  void restToStock(CardList& stock);

 private:
  Deck deck_;
  platform::RandomSource& random_;
  int nextNumber_ = 1;
};

}  // namespace sol
