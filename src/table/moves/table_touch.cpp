/*
 * Turns one touch into at most one change of the deal record and reports it as a TableChange. The
 * selection in deal.moveStack links one touch to the next: while it is empty a touch selects,
 * reveals or deals, and once it is filled a touch tries to move it. A move has two stages. The
 * functions that return an Attempt take the deal as const and only work out a verdict; executeMove
 * then takes the snapshot, books the events and shifts the cards. Except for montana's reshuffle,
 * which is handed over first, a touch that starts with a selection ends with none.
 */
#include "table/moves/table_touch.h"

#include <optional>

#include "table/moves/selection.h"
#include "table/rules/rules_for.h"
#include "table/rules/placement.h"
#include "table/rules/second_tap.h"
#include "table/rules/zones.h"
#include "table/stock/stock_actions.h"
#include "table/undo/undo_chain.h"

namespace sol {
namespace {

using Kind = TableChange::Kind;
using Target = TouchTarget::Kind;

// A legal move worked out before anything changes.
struct PlannedMove {
  Destination destination;
  std::string event;                 // booked before the record changes; "" for none
  std::optional<CardRecord> partner; // the second card of a pair, leaving with the lead
  // Tells what was touched, not where the cards land: a pair made on a column card has this set
  // and still goes to foundation 1.
  bool ontoTableau = false;          // a column slot or column card was the target
};

// Both illegal and noMove empty the selection, but illegal goes through refuse, which reports the
// cards in shaken, while noMove puts them down quietly.
enum class Verdict { legal, illegal, noMove };

// Starts out illegal, so a value-initialised Attempt is already a refusal. The move means
// something only when the verdict is legal.
struct Attempt {
  Verdict verdict = Verdict::illegal;
  PlannedMove move;
};

Attempt legal(Destination destination, std::string event, bool ontoTableau = false) {
  return {Verdict::legal, {destination, std::move(event), std::nullopt, ontoTableau}};
}
const Attempt kIllegal{};

// A stock card counts as face down whatever its revealed flag says. The flag is read only in
// columns and the reserve, so a waste, cell or foundation card is taken as face up here.
bool faceDown(const LocatedCard& found) {
  if (found.at.pile > 0) {
    return true;
  }
  const bool showsItsFlag = found.at.column > 0 || found.at.reserve > 0;
  return showsItsFlag && !found.card->revealed;
}

// The selection holds copies of the records, so a card is recognised by its number and face, not
// by its address.
bool inSelection(const TableConfiguration& deal, const CardRecord& card) {
  for (const auto& selected : deal.moveStack) {
    if (selected.number == card.number && selected.face == card.face) {
      return true;
    }
  }
  return false;
}

// --- Nothing selected ---------------------------------------------------------

TableChange reveal(DealInPlay play, const CardPosition& at) {
  TableConfiguration& deal = play.deal;
  // Positions count from 1, so the third card of a list has indexAt 3 and lies at element 2. The
  // position must come from a card just located, since the list is dereferenced without a check.
  CardRecord& card = (*listAt(deal, at))[static_cast<std::size_t>(indexAt(at) - 1)];
  card.revealed = true;
  TableChange change;
  change.kind = Kind::revealed;
  const DestinationMode mode =
      at.reserve > 0 ? DestinationMode::revealInReserve : DestinationMode::revealInColumn;
  // The card goes into the transition after its flag is set, so the animation data already shows
  // it face up.
  change.transitions.push_back({{card}, {at, mode}});
  score(deal, play.sink, change, "table_card_revealed");
  return change;
}

// Foundation and stock cards fall through to the last test and fail it, because their column is 0.
// The flag of a reserve card is not looked at, so the caller must rule out face-down cards first.
bool selectable(const TableConfiguration& deal, const LocatedCard& found) {
  const CardPosition& at = found.at;
  if (at.shownPile > 0) {
    return isTopOfItsList(deal, at);
  }
  if (at.emptyCell > 0 || at.reserve > 0) {
    return true;
  }
  return at.column > 0 && canBePickedUp(deal, found.card->face, found.card->number);
}

// An empty TableChange is the answer whenever the touch has nothing to select, reveal or deal; the
// deal then stays as it was.
TableChange selectCardStack(DealInPlay play, const TouchTarget& target) {
  TableConfiguration& deal = play.deal;
  if (target.kind != Target::card) {
    return {};
  }
  const LocatedCard found = locateCard(deal, target.face, target.number);
  if (found.card == nullptr) {
    return {};
  }
  if (faceDown(found)) {
    if (found.at.pile > 0) {
      return dealFromPile(play);
    }
    return canBeRevealed(deal, target.face, target.number) ? reveal(play, found.at) : TableChange{};
  }
  if (!selectable(deal, found)) {
    return {};
  }
  if (found.at.column > 0) {
    const CardList& column = deal.columns[static_cast<std::size_t>(found.at.column - 1)];
    // With cPos 5 in a column of 7 cards the copy starts at element 4 and takes three cards, lead
    // first. The column keeps its cards until executeMove takes them out.
    deal.moveStack.assign(column.begin() + (found.at.cPos - 1), column.end());
  } else {
    deal.moveStack = {*found.card};
  }
  TableChange change;
  change.kind = Kind::selected;
  return change;
}

// --- A selection held -----------------------------------------------------------

Attempt ontoColumnSlot(const TableConfiguration& deal, int index, const CardPosition& leadAt) {
  const CardList* column = zoneList(deal.columns, index);
  if (leadAt.column == index) {
    // Dropped back where it came from: nothing moves.
    return {Verdict::noMove, {}};
  }
  // The null test must come first, as an index that names no column has no list to ask for
  // emptiness.
  if (column == nullptr || !column->empty() || !canBePlacedOnColumn(deal, index)) {
    return kIllegal;
  }
  std::string event;
  // Only the lead decides the event: in freecell_2suits, whose row sets this flag, a King books
  // king_moved and a 9 card_moved. Without the flag the event stays empty and executeMove books
  // nothing for it.
  if (rulesFor(deal.game).scoresEmptyColumnMoves) {
    event = deal.moveStack.front().face.rank == kKing ? "king_moved" : "card_moved";
  }
  return legal(toColumn(index), event, true);
}

Attempt ontoCellSlot(const TableConfiguration& deal, int index) {
  const CardList* cell = zoneList(deal.emptyCell, index);
  if (cell == nullptr || !cell->empty() || deal.moveStack.size() != 1) {
    return kIllegal;
  }
  return legal(toCell(index), "card_moved");
}

Attempt ontoFoundation(const TableConfiguration& deal, int index) {
  return canBePlacedOnBase(deal, index) ? legal(toFoundation(index), "adding_card_foundation")
                                        : kIllegal;
}

// Sends the lead and the touched card to foundation 1 together. If the touched card is the lead
// itself, partner stays empty and the card goes alone: lead 7 touched on card 7 moves one card, on
// card 12 it moves both.
Attempt pairToFoundation(const TableConfiguration& deal, const LocatedCard& target,
                         bool ontoTableau) {
  if (deal.base.empty() || !canBePlacedOnCard(deal, target.card->face, target.card->number)) {
    return kIllegal;
  }
  Attempt attempt = legal(toFoundation(1), "adding_card_foundation", ontoTableau);
  if (target.card->number != deal.moveStack.front().number) {
    attempt.move.partner = *target.card;
  }
  return attempt;
}

Attempt ontoColumnCard(const TableConfiguration& deal, const LocatedCard& target) {
  const GameRules& rules = rulesFor(deal.game);
  const bool isLead = target.card->number == deal.moveStack.front().number;
  // The lead is let through because a pairing rule may accept a card touched on itself; the cards
  // lying on it can never be a target.
  if (!isLead && inSelection(deal, *target.card)) {
    return kIllegal;
  }
  switch (rules.columnCardTouch) {
    case ColumnCardTouch::secondTapOnly:
      return kIllegal;
    case ColumnCardTouch::pairToFoundation:
      return pairToFoundation(deal, target, true);
    case ColumnCardTouch::placement:
      break;
  }
  if (!canBePlacedOnCard(deal, target.card->face, target.card->number)) {
    return kIllegal;
  }
  return legal(toColumn(target.at.column), "card_moved", true);
}

// The order of the questions matters: a foundation card stands for its foundation, then a second
// tap is tried, and only then do waste tops and column cards count as targets. A cell or reserve
// card that is no second tap is refused.
Attempt ontoCard(const TableConfiguration& deal, const TouchTarget& target) {
  const LocatedCard found = locateCard(deal, target.face, target.number);
  if (found.card == nullptr || faceDown(found)) {
    return kIllegal;
  }
  if (found.at.base > 0) {
    return ontoFoundation(deal, found.at.base);
  }
  const SecondTapAnswer second = secondTapToFoundation(deal, *found.card, found.at);
  // Once the second tap applies its answer is final, so a refused one is not tried again as a
  // placement.
  if (second.applies) {
    return second.legal ? legal(toFoundation(second.foundation), "adding_card_foundation")
                        : kIllegal;
  }
  if (found.at.shownPile > 0) {
    return rulesFor(deal.game).wasteTopsAreTargets ? pairToFoundation(deal, found, false)
                                                       : kIllegal;
  }
  return found.at.column > 0 ? ontoColumnCard(deal, found) : kIllegal;
}

Attempt attemptMove(const TableConfiguration& deal, const TouchTarget& target) {
  const CardRecord& lead = deal.moveStack.front();
  const CardPosition leadAt = returnCardPosition(deal, lead.face, lead.number);
  switch (target.kind) {
    case Target::card:
      return ontoCard(deal, target);
    case Target::columnSlot:
      return ontoColumnSlot(deal, target.index, leadAt);
    case Target::baseSlot:
      return ontoFoundation(deal, target.index);
    case Target::cellSlot:
      return ontoCellSlot(deal, target.index);
    case Target::reserveSlot:
    case Target::stockSlot:
    case Target::unnamedSlot:
      break;
  }
  return kIllegal;
}

// Takes the selection out of its zone: the lead and the cards above it.
CardList takeSelection(TableConfiguration& deal) {
  // The number of cards taken is the size of the selection, so this relies on onTableTouch having
  // matched the selection with the table. The cards are copied out before the erase, which
  // invalidates the iterators.
  const CardRecord& lead = deal.moveStack.front();
  const CardPosition at = returnCardPosition(deal, lead.face, lead.number);
  CardList* list = listAt(deal, at);
  const auto from = list->begin() + (indexAt(at) - 1);
  CardList taken(from, from + static_cast<std::ptrdiff_t>(deal.moveStack.size()));
  list->erase(from, from + static_cast<std::ptrdiff_t>(deal.moveStack.size()));
  return taken;
}

void takePartner(TableConfiguration& deal, const CardRecord& partner, CardList& moving) {
  // Looked up after the selection has left its list, so the index is right even when both cards
  // lay in the same column.
  const CardPosition at = returnCardPosition(deal, partner.face, partner.number);
  CardList* list = listAt(deal, at);
  if (list == nullptr || list == &deal.pile) {
    return;
  }
  const auto it = list->begin() + (indexAt(at) - 1);
  moving.push_back(*it);
  list->erase(it);
}

// A position with neither column nor base is read as a cell. The list is dereferenced unchecked,
// so the destination must name one that exists.
CardList& destinationList(TableConfiguration& deal, const Destination& destination) {
  const CardPosition& d = destination.position;
  if (d.column > 0) {
    return *zoneList(deal.columns, d.column);
  }
  if (d.base > 0) {
    return *zoneList(deal.base, d.base);
  }
  return *zoneList(deal.emptyCell, d.emptyCell);
}

TableChange executeMove(DealInPlay play, const PlannedMove& move) {
  TableConfiguration& deal = play.deal;
  const CardRecord lead = deal.moveStack.front();
  // Has to be read now, since the lead leaves the waste further down.
  const bool fromWaste = returnCardPosition(deal, lead.face, lead.number).shownPile > 0;
  TableChange change;
  change.kind = Kind::moved;
  // Comes before any event is booked or card is moved, so that undo returns to the deal as it
  // stood before the move.
  saveCurrentState(deal);
  change.snapshotTaken = true;
  if (!move.event.empty()) {
    score(deal, play.sink, change, move.event);
  }
  CardList moving = takeSelection(deal);
  if (move.partner) {
    takePartner(deal, *move.partner, moving);
  }
  CardList& into = destinationList(deal, move.destination);
  for (const CardRecord& card : moving) {
    into.push_back(card);
    if (move.ontoTableau && fromWaste) {
      score(deal, play.sink, change, "added_to_tableau");
    }
  }
  deal.moveStack.clear();
  change.transitions.push_back({std::move(moving), move.destination});
  return change;
}

TableChange refuse(TableConfiguration& deal) {
  TableChange change;
  change.kind = Kind::illegal;
  // Copied before the clear, or there would be no cards left to shake.
  change.shaken = deal.moveStack;
  deal.moveStack.clear();
  return change;
}

TableChange deselect(TableConfiguration& deal) {
  deal.moveStack.clear();
  TableChange change;
  change.kind = Kind::deselected;
  return change;
}

}  // namespace

TableChange onTableTouch(DealInPlay play, const TouchTarget& target) {
  TableConfiguration& deal = play.deal;
  // Asked before the selection is looked at, so this slot reshuffles with or without cards
  // selected.
  if (target.kind == Target::stockSlot &&
      rulesFor(deal.game).stockDeal == StockDeal::montanaReshuffle) {
    return useMontanaReshuffle(play);
  }
  if (deal.moveStack.empty()) {
    return selectCardStack(play, target);
  }
  if (!selectionMatchesTable(deal)) {
    // Never move cards that are not where the selection says.
    return deselect(deal);
  }
  // The selection is known to be filled here, which the calls to moveStack.front() further down
  // depend on.
  const Attempt attempt = attemptMove(deal, target);
  switch (attempt.verdict) {
    case Verdict::legal:
      return executeMove(play, attempt.move);
    case Verdict::noMove:
      return deselect(deal);
    case Verdict::illegal:
      break;
  }
  return refuse(deal);
}

TableChange dropOnNothing(TableConfiguration& deal) { return deselect(deal); }

}  // namespace sol
