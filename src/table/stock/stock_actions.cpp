/*
 * Turns a touch on the stock into an altered deal plus a TableChange that reports it. The game's
 * rules pick the branch, small helpers move the cards inside the deal, and the dealing helpers
 * append a transition for what they moved. The undo snapshot is taken before cards move, so undo
 * returns to the layout from before the touch. Both entry points pass montana on to one reshuffle
 * function, which spends from the same pilecyclesleft count as the redeals.
 */
#include "table/stock/stock_actions.h"

#include <algorithm>

#include "table/rules/rules_for.h"
#include "table/stock/montana_reshuffle.h"
#include "table/undo/undo_chain.h"

namespace sol {
namespace {

using Kind = TableChange::Kind;

// The back of the pile is its top card. The pile must not be empty here; dealFromPile and the
// dealing loops check that first.
CardRecord drawFaceUp(TableConfiguration& deal) {
  CardRecord card = deal.pile.back();
  deal.pile.pop_back();
  card.revealed = true;
  return card;
}

void toTheWaste(TableConfiguration& deal, TableChange& change) {
  if (deal.pileshow.empty()) {
    return;
  }
  const CardRecord card = drawFaceUp(deal);
  deal.pileshow.front().push_back(card);
  change.transitions.push_back({{card}, toWaste(1)});
}

void oneToEachWaste(TableConfiguration& deal, TableChange& change) {
  CardList drawn;
  // A short stock fills the wastes from the first on: with two cards left, wastes 1 and 2 get one
  // each and waste 3 gets none.
  for (std::size_t i = 0; i < deal.pileshow.size() && i < 3 && !deal.pile.empty(); ++i) {
    drawn.push_back(drawFaceUp(deal));
    deal.pileshow[i].push_back(drawn.back());
  }
  change.transitions.push_back({drawn, byMode(DestinationMode::revealThreeWastes)});
}

// Passes from the last column to the first, one stock card each, face up.
void overTheColumns(DealInPlay play, int passes, DestinationMode mode, TableChange& change) {
  TableConfiguration& deal = play.deal;
  CardList dealt;
  for (int pass = 0; pass < passes; ++pass) {
    // The stock is checked before each card, so a pass can stop midway: 5 cards over 2 columns put
    // 3 on column 2 and 2 on column 1.
    for (auto column = deal.columns.rbegin(); column != deal.columns.rend() && !deal.pile.empty();
         ++column) {
      column->push_back(drawFaceUp(deal));
      dealt.push_back(column->back());
      score(deal, play.sink, change, "added_to_tableau");
    }
  }
  std::reverse(dealt.begin(), dealt.end());
  change.transitions.push_back({dealt, byMode(mode)});
}

bool anyColumnEmpty(const TableConfiguration& deal) {
  return std::any_of(deal.columns.begin(), deal.columns.end(),
                     [](const CardList& column) { return column.empty(); });
}

// Wastes 1..k, each from its top down, onto the end of the stock.
void recycleWastes(TableConfiguration& deal) {
  for (CardList& waste : deal.pileshow) {
    // A waste of A, 2, 3 from the bottom goes in as 3, 2, A, so the ace is on top and is drawn
    // first again.
    deal.pile.insert(deal.pile.end(), waste.rbegin(), waste.rend());
    waste.clear();
  }
}

// Columns 1..n, each from its top down, onto the end of the stock.
void regatherColumns(TableConfiguration& deal) {
  for (CardList& column : deal.columns) {
    deal.pile.insert(deal.pile.end(), column.rbegin(), column.rend());
    column.clear();
  }
}

// Stock actions that redeal start from an empty selection, so that no
// selected card can be carried across the redeal.
TableChange dropSelection(TableConfiguration& deal) {
  TableChange change;
  if (!deal.moveStack.empty()) {
    deal.moveStack.clear();
    change.kind = Kind::deselected;
  }
  return change;
}

void takeSnapshot(TableConfiguration& deal, TableChange& change) {
  saveCurrentState(deal);
  change.kind = Kind::dealt;
  change.snapshotTaken = true;
}

}  // namespace

TableChange dealFromPile(DealInPlay play) {
  TableConfiguration& deal = play.deal;
  const StockDeal kind = rulesFor(deal.game).stockDeal;
  if (kind == StockDeal::montanaReshuffle) {
    return useMontanaReshuffle(play);
  }
  TableChange change;
  // Tested before the snapshot, so a touch that cannot deal adds no undo step.
  if (kind == StockDeal::none || deal.pile.empty()) {
    return change;
  }
  takeSnapshot(deal, change);
  switch (kind) {
    case StockDeal::toWaste:
      toTheWaste(deal, change);
      break;
    case StockDeal::oneToEachWaste:
      oneToEachWaste(deal, change);
      break;
    case StockDeal::toEveryColumnWhenNoneEmpty:
      // The snapshot is already taken, so with an empty column the change still says dealt but
      // carries no transition.
      if (!anyColumnEmpty(deal)) {
        overTheColumns(play, 1, DestinationMode::dealtOntoColumns, change);
      }
      break;
    case StockDeal::toEveryColumn:
      overTheColumns(play, 1, DestinationMode::dealtOntoColumns, change);
      break;
    case StockDeal::fourPassesOverColumns:
      overTheColumns(play, 4, DestinationMode::dealtFourPasses, change);
      break;
    case StockDeal::none:
    case StockDeal::montanaReshuffle:
      break;
  }
  return change;
}

TableChange onEmptyPileTap(DealInPlay play) {
  TableConfiguration& deal = play.deal;
  const Redeal redeal = rulesFor(deal.game).redeal;
  if (redeal == Redeal::reshuffle) {
    return useMontanaReshuffle(play);
  }
  TableChange change = dropSelection(deal);
  if (redeal == Redeal::none || deal.pilecyclesleft <= 0) {
    return change;
  }
  // The count drops after the snapshot, so undoing a redeal gives it back, unlike in montana.
  takeSnapshot(deal, change);
  if (redeal == Redeal::recycleWastes) {
    recycleWastes(deal);
  } else {
    regatherColumns(deal);
  }
  deal.pilecyclesleft -= 1;
  return change;
}

TableChange useMontanaReshuffle(DealInPlay play) {
  TableConfiguration& deal = play.deal;
  TableChange change = dropSelection(deal);
  if (deal.pilecyclesleft <= 0) {
    return change;
  }
  // Spent before the snapshot: an undo gives back the layout, not the reshuffle.
  deal.pilecyclesleft -= 1;
  takeSnapshot(deal, change);
  change.transitions.push_back(
      {reshuffleMontana(deal, play.random), byMode(DestinationMode::shuffleMontana)});
  return change;
}

}  // namespace sol
