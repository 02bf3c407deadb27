/*
 * Decides where the selected cards may land and which cards may be lifted or turned, by putting
 * general checks in front of the tests in the game's row. The placement functions first rule out
 * an empty selection or a missing target, then hand the lead and its position to the row. Nothing
 * is cached, so an answer fits the deal as it stands.
 */
#include "table/rules/placement.h"

#include "table/rules/rules_for.h"
#include "table/rules/zones.h"

namespace sol {
namespace {

const GameRules& rulesOf(const TableConfiguration& deal) { return rulesFor(deal.game); }

bool qualifiesAsTarget(const TableConfiguration& deal, const CardPosition& at) {
  if (!isTopOfItsList(deal, at)) {
    return false;
  }
  return at.column > 0 || (at.shownPile > 0 && rulesOf(deal).wasteTopsAreTargets);
}

}  // namespace

bool canBePlacedOnCard(const TableConfiguration& deal, Card face, int number) {
  if (deal.moveStack.empty()) {
    return false;
  }
  const LocatedCard target = locateCard(deal, face, number);
  if (target.card == nullptr || !qualifiesAsTarget(deal, target.at)) {
    return false;
  }
  const CardRecord& lead = deal.moveStack.front();
  const CardPosition leadAt = returnCardPosition(deal, lead.face, lead.number);
  return rulesOf(deal).onCard({deal, lead, leadAt, *target.card, target.at});
}

bool canBePlacedOnBase(const TableConfiguration& deal, int index) {
  const CardList* foundation = zoneList(deal.base, index);
  // Testing the size first also keeps front() below off an empty selection.
  if (deal.moveStack.size() != 1 || foundation == nullptr) {
    return false;
  }
  const GameRules& rules = rulesOf(deal);
  const CardOnBase offer{deal, deal.moveStack.front(), index,
                         foundation->empty() ? nullptr : &foundation->back()};
  return offer.top == nullptr ? rules.baseStart(offer) : rules.baseOnto(offer);
}

bool canBePlacedOnColumn(const TableConfiguration& deal, int index) {
  // Whether the column is empty is not tested here; legalDestinations checks that before it asks.
  if (deal.moveStack.empty()) {
    return false;
  }
  const CardRecord& lead = deal.moveStack.front();
  const CardPosition leadAt = returnCardPosition(deal, lead.face, lead.number);
  return rulesOf(deal).onEmptyColumn({deal, lead, leadAt, index});
}

bool isItStackValid(const TableConfiguration& deal, Card face, int number) {
  const CardPosition at = returnCardPosition(deal, face, number);
  const CardList* column = zoneList(deal.columns, at.column);
  if (column == nullptr || at.cPos < 1) {
    return false;
  }
  const RunLink link = rulesOf(deal).run;
  // cPos counts from 1, so index cPos is the card just above the asked one: for 9H, 8S with 9H at
  // 1, the first link tested is [0] to [1]. A top card has no pair to test and passes.
  for (auto i = static_cast<std::size_t>(at.cPos); i < column->size(); ++i) {
    if (!link((*column)[i - 1], (*column)[i])) {
      return false;
    }
  }
  return true;
}

bool canBePickedUp(const TableConfiguration& deal, Card face, int number) {
  const LocatedCard found = locateCard(deal, face, number);
  if (found.card == nullptr || found.at.column == 0) {
    return false;
  }
  const bool top = isTopOfItsList(deal, found.at);
  switch (rulesOf(deal).pickUp) {
    case PickUp::uncoveredPlace:
      return isPyramidPlaceUncovered(deal, found.at.column);
    case PickUp::anyFaceUp:
      return found.card->revealed;
    case PickUp::topOnly:
      return top;
    case PickUp::topOrRun:
      break;
  }
  return top || isItStackValid(deal, face, number);
}

bool canBeRevealed(const TableConfiguration& deal, Card face, int number) {
  const CardPosition at = returnCardPosition(deal, face, number);
  if (at.reserve > 0) {
    // rPos counts from 1, so the top of a two-card reserve has rPos 2.
    return static_cast<std::size_t>(at.rPos) == deal.reserve.size();
  }
  return at.column > 0 && isTopOfItsList(deal, at);
}

}  // namespace sol
