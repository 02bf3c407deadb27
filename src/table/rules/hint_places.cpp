/*
 * Collects where the held cards could go by walking the columns, foundations, free cells and
 * wastes, and leaves the rules themselves to the placement functions. An occupied list yields its
 * top card and an empty one its numbered slot. The deal is only read, so the result holds just
 * until the deal changes.
 */
#include "table/rules/hint_places.h"

#include "table/rules/rules_for.h"
#include "table/rules/placement.h"

namespace sol {
namespace {

using Kind = HintPlace::Kind;

// The top card if it accepts the selection, else the empty slot if that does.
void offerList(const TableConfiguration& deal, const CardList& list, int index, Kind slotKind,
               bool slotAccepts, std::vector<HintPlace>& places) {
  if (list.empty()) {
    if (slotAccepts) {
      places.push_back({slotKind, index, {}, 0});
    }
    return;
  }
  // Foundations skip this test: canBePlacedOnBase has already decided for them, and
  // canBePlacedOnCard takes only column and waste tops, so it would refuse a foundation's top
  // card.
  if (slotKind == Kind::columnSlot && !canBePlacedOnCard(deal, list.back().face, list.back().number)) {
    return;
  }
  places.push_back({Kind::card, index, list.back().face, list.back().number});
}

}  // namespace

std::vector<HintPlace> legalDestinations(const TableConfiguration& deal) {
  std::vector<HintPlace> places;
  if (deal.moveStack.empty()) {
    return places;
  }
  for (std::size_t i = 0; i < deal.columns.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const bool empty = deal.columns[i].empty();
    offerList(deal, deal.columns[i], index, Kind::columnSlot,
              empty && canBePlacedOnColumn(deal, index), places);
  }
  for (std::size_t i = 0; i < deal.base.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    if (canBePlacedOnBase(deal, index)) {
      offerList(deal, deal.base[i], index, Kind::baseSlot, true, places);
    }
  }
  // With the size test in the loop condition, two or more selected cards skip the cells
  // altogether.
  for (std::size_t i = 0; i < deal.emptyCell.size() && deal.moveStack.size() == 1; ++i) {
    if (deal.emptyCell[i].empty()) {
      places.push_back({Kind::cellSlot, static_cast<int>(i) + 1, {}, 0});
    }
  }
  if (rulesFor(deal.game).wasteTopsAreTargets) {
    for (std::size_t i = 0; i < deal.pileshow.size(); ++i) {
      const CardList& waste = deal.pileshow[i];
      if (!waste.empty() && canBePlacedOnCard(deal, waste.back().face, waste.back().number)) {
        places.push_back({Kind::card, static_cast<int>(i) + 1, waste.back().face, waste.back().number});
      }
    }
  }
  return places;
}

}  // namespace sol
