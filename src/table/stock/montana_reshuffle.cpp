#include "table/stock/montana_reshuffle.h"

#include <vector>


namespace sol {
namespace {

void placeInFirstEmpty(TableConfiguration& deal, const CardRecord& card) {
  for (CardList& place : deal.columns) {
    if (place.empty()) {
      place.push_back(card);
      return;
    }
  }
}

}  // namespace

CardList reshuffleMontana(TableConfiguration& deal, platform::RandomSource& random) {
  CardList taken;
  std::vector<int> freePlaces;
  for (int row = 1; row <= kMontanaRows; ++row) {
    const int first = firstPlaceOfRow(row);
    for (int p = montanaLeadingRun(deal, row) + 1; p <= kMontanaRowLength; ++p) {
      const int place = first + p - 1;
      if (place > static_cast<int>(deal.columns.size())) {
        break;
      }
      CardList& cards = deal.columns[static_cast<std::size_t>(place - 1)];
      taken.insert(taken.end(), cards.begin(), cards.end());
      cards.clear();
      // A freed row start stays empty: only a 2 may go there.
      if (p != 1) {
        freePlaces.push_back(place);
      }
    }
  }
  for (const CardRecord& card : taken) {
    if (freePlaces.empty()) {
      // Only a hand-made table gets here; each taken card left a place empty.
      placeInFirstEmpty(deal, card);
      continue;
    }
    const int drawn = random.between(1, static_cast<int>(freePlaces.size()));
    const auto at = freePlaces.begin() + (drawn - 1);
    deal.columns[static_cast<std::size_t>(*at - 1)].push_back(card);
    freePlaces.erase(at);
  }
  return taken;
}

}  // namespace sol
