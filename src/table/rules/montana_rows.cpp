/*
 * Counts how far a Montana row is already in order, walking from its left end to the first place
 * that breaks the run.
 */
#include "table/rules/montana_rows.h"


namespace sol {
namespace {

const CardList* slot(const TableConfiguration& deal, int place) {
  // Place 0 wraps to a huge index, so the bounds test catches it too.
  const auto index = static_cast<std::size_t>(place - 1);
  return index < deal.columns.size() ? &deal.columns[index] : nullptr;
}

}  // namespace

int montanaLeadingRun(const TableConfiguration& deal, int row) {
  const int first = firstPlaceOfRow(row);
  const CardRecord* left = nullptr;
  for (int p = 1; p <= kMontanaRowLength; ++p) {
    const CardList* place = slot(deal, first + p - 1);
    if (place == nullptr || place->empty()) {
      return p - 1;
    }
    const CardRecord& card = place->back();
    const bool inSuit = left == nullptr || card.face.suit == left->face.suit;
    // Place p needs rank p + 1: 2, 3, 5 in one suit stops at p = 3 and returns 2.
    if (card.face.rank != p + 1 || !inSuit) {
      return p - 1;
    }
    left = &card;
  }
  return kMontanaRowLength;
}

}  // namespace sol
