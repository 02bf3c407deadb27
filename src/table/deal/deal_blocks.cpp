/*
 * Lays out the deals that several games share. Most describe a deal as passes over the columns,
 * with a small rule that answers for each pass and column whether the card lies up, down or is
 * skipped.
 */
#include "table/deal/deal_blocks.h"

#include <stdexcept>

namespace sol::deal {

bool isAce(Card card) { return card.rank == kAce; }

bool isAceOrKing(Card card) { return card.rank == kAce || card.rank == kKing; }

std::size_t found(std::optional<std::size_t> index) {
  if (!index) {
    throw std::logic_error("a deal searched its deck for a card it does not hold");
  }
  return *index;
}

void faceUpReserve(Dealer& dealer, TableConfiguration& deal, int count) {
  for (int i = 0; i < count; ++i) {
    deal.reserve.push_back(dealer.take(true));
  }
}

void stairDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 7, [](int pass, int column, std::size_t) {
    // Column 3 takes a card down in passes 1 and 2, one up in pass 3, and is skipped from then on.
    return column < pass ? kSkip : Face(column == pass);
  });
}

void spiderDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 6, [](int pass, int column, std::size_t) {
    return column > 4 && pass == 1 ? kSkip : Face(pass == 6);
  });
}

void tieredDeal(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 11, [](int pass, int column, std::size_t height) {
    if (column == 1) {
      return pass == 1 ? kUp : kSkip;
    }
    const auto size = static_cast<std::size_t>(column);
    // Column 5 stops at 9 cards: heights 0 to 3 lie face down and 4 to 8 face up.
    return height >= size + 4 ? kSkip : Face(height + 1 >= size);
  });
}

void acmeDeal(Dealer& dealer, TableConfiguration& deal) {
  for (auto& foundation : deal.base) {
    // Each ace leaves the deck before the next search, so the same one is not found twice.
    foundation.push_back(dealer.takeAt(found(dealer.findFromStart(isAce)), true));
  }
  dealer.passes(deal.columns, 1, alwaysUp);
  for (int i = 1; i <= 13; ++i) {
    deal.reserve.push_back(dealer.take(i == 13));
  }
}

}  // namespace sol::deal
