/*
 * Finds and carries out what a game does by itself after a move: taking finished runs off the
 * columns, or refilling empty columns from the reserve or stock. The game's rules name one kind of
 * follow-up, and each round changes the record first and returns the transitions to animate.
 * checkForFollowUpActions does a single round for the animated table, while settleFollowUps
 * repeats rounds until nothing is left.
 */
#include "table/followup/follow_up.h"

#include <algorithm>

#include "table/rules/rules_for.h"
#include "table/rules/placement.h"

namespace sol {
namespace {

using Kind = TableChange::Kind;
constexpr std::size_t kRunLength = 13;

// The run is the column's last 13 cards, so in a column of 15 it starts at index 2. The size test
// must come first, as the iterator would otherwise point before the column.
bool holdsFinishedRun(const TableConfiguration& deal, const CardList& column) {
  if (column.size() < kRunLength || column.back().face.rank != 1) {
    return false;
  }
  const auto runStart = column.end() - static_cast<std::ptrdiff_t>(kRunLength);
  if (!std::all_of(runStart, column.end(), [](const CardRecord& card) { return card.revealed; })) {
    return false;
  }
  return isItStackValid(deal, runStart->face, runStart->number);
}

// Must be asked before the run is added to the foundation, as it looks up the card on top at that
// moment.
Destination runDestination(const TableConfiguration& deal) {
  if (!deal.base.empty() && !deal.base.front().empty()) {
    const CardRecord& top = deal.base.front().back();
    return {returnCardPosition(deal, top.face, top.number), DestinationMode::place};
  }
  return toFoundation(1);
}

void refillFromReserve(TableConfiguration& deal, TableChange& change) {
  for (std::size_t i = 0; i < deal.columns.size() && !deal.reserve.empty(); ++i) {
    if (deal.columns[i].empty()) {
      deal.columns[i].push_back(deal.reserve.back());
      deal.reserve.pop_back();
      // The column was empty, so copying it whole gives just the card that arrived.
      change.transitions.push_back({deal.columns[i], toColumn(static_cast<int>(i) + 1)});
    }
  }
}

void refillFromStock(TableConfiguration& deal, TableChange& change) {
  for (std::size_t i = 0; i < deal.columns.size() && !deal.pile.empty(); ++i) {
    if (deal.columns[i].empty()) {
      CardRecord card = deal.pile.back();
      deal.pile.pop_back();
      // Turned up before it is copied, so the record and the transition agree that it is revealed.
      card.revealed = true;
      deal.columns[i].push_back(card);
      change.transitions.push_back({{card}, toColumn(static_cast<int>(i) + 1)});
    }
  }
}

TableChange runFollowUp(TableConfiguration& deal, ScoreSink& sink, FollowUp followUp) {
  switch (followUp) {
    case FollowUp::removeFinishedRuns:
      return removeFullColumns(deal, sink);
    case FollowUp::refillFromReserve:
    case FollowUp::refillFromStock:
      return checkForReserveUpdate(deal);
    case FollowUp::none:
      break;
  }
  return {};
}

// Leaves the kind alone; the caller sets it.
void append(TableChange& into, TableChange&& from) {
  into.scoreEvents.insert(into.scoreEvents.end(), from.scoreEvents.begin(), from.scoreEvents.end());
  for (auto& transition : from.transitions) {
    into.transitions.push_back(std::move(transition));
  }
}

}  // namespace

TableChange removeFullColumns(TableConfiguration& deal, ScoreSink& sink) {
  TableChange change;
  // Without a foundation list, base.back() below would be undefined.
  if (deal.base.empty()) {
    return change;
  }
  for (CardList& column : deal.columns) {
    if (!holdsFinishedRun(deal, column)) {
      continue;
    }
    const Destination destination = runDestination(deal);
    const auto runStart = column.end() - static_cast<std::ptrdiff_t>(kRunLength);
    // The run is copied out before the erase, which removes its cards and invalidates runStart.
    CardList run(runStart, column.end());
    column.erase(runStart, column.end());
    deal.base.back().insert(deal.base.back().end(), run.begin(), run.end());
    change.kind = Kind::followedUp;
    change.transitions.push_back({std::move(run), destination});
    score(deal, sink, change, "adding_stack_foundation");
  }
  return change;
}

TableChange checkForReserveUpdate(TableConfiguration& deal) {
  TableChange change;
  const FollowUp followUp = rulesFor(deal.game).followUp;
  if (followUp == FollowUp::refillFromReserve) {
    refillFromReserve(deal, change);
  } else if (followUp == FollowUp::refillFromStock) {
    refillFromStock(deal, change);
  }
  if (!change.transitions.empty()) {
    change.kind = Kind::followedUp;
  }
  return change;
}

FollowUpStep checkForFollowUpActions(TableConfiguration& deal, ScoreSink& sink, bool animationsOn,
                                     bool animationRunning) {
  const FollowUp followUp = rulesFor(deal.game).followUp;
  // No follow-up means the table is done, so a redraw is asked for even while animations are off
  // or running.
  if (followUp == FollowUp::none) {
    return {{}, true};
  }
  if (!animationsOn || animationRunning) {
    return {};
  }
  FollowUpStep step{runFollowUp(deal, sink, followUp), false};
  step.redraw = step.change.transitions.empty();
  return step;
}

// One round can open the way for another, so it repeats until a round moves nothing. It ends
// because each round with a transition takes 13 cards off a column or draws from a finite reserve
// or stock.
TableChange settleFollowUps(TableConfiguration& deal, ScoreSink& sink) {
  const FollowUp followUp = rulesFor(deal.game).followUp;
  TableChange settled;
  for (;;) {
    TableChange round = runFollowUp(deal, sink, followUp);
    if (round.transitions.empty()) {
      return settled;
    }
    settled.kind = Kind::followedUp;
    append(settled, std::move(round));
  }
}

}  // namespace sol
