#include "table/rules/montana_rows.h"

#include "records/card_functions.h"

namespace sol {
namespace {

const CardList* slot(const TableConfiguration& deal, int place) {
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
    const bool inSuit = left == nullptr || returnCardSuit(card.name) == returnCardSuit(left->name);
    if (returnCardValue(card.name) != p + 1 || !inSuit) {
      return p - 1;
    }
    left = &card;
  }
  return kMontanaRowLength;
}

}  // namespace sol
