#include "table/undo/undo_chain.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace sol {
namespace {

using Snapshot = std::shared_ptr<const TableConfiguration>;

bool isSnapshot(const Snapshot& record) { return record != nullptr && !record->isEmpty(); }

// The chain below `top` cut to `keep` snapshots. Snapshots are shared and
// never changed, so the kept ones are copied only when something is cut.
Snapshot trimmed(const Snapshot& top, int keep) {
  std::vector<Snapshot> kept;
  Snapshot walk = top;
  while (isSnapshot(walk) && static_cast<int>(kept.size()) < keep) {
    kept.push_back(walk);
    walk = walk->previousStates;
  }
  if (!isSnapshot(walk)) {
    return top;
  }
  Snapshot below;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    auto copy = std::make_shared<TableConfiguration>(**it);
    copy->previousStates = below;
    below = std::move(copy);
  }
  return below;
}

}  // namespace

void saveCurrentState(TableConfiguration& deal) {
  auto snapshot = std::make_shared<TableConfiguration>(deal);
  snapshot->previousStates = trimmed(snapshot->previousStates, kUndoLimit - 1);
  deal.previousStates = std::move(snapshot);
}

int undoDepth(const TableConfiguration& deal) {
  int depth = 0;
  for (Snapshot walk = deal.previousStates; isSnapshot(walk); walk = walk->previousStates) {
    ++depth;
  }
  return depth;
}

bool canUndo(const TableConfiguration& deal) { return isSnapshot(deal.previousStates); }

bool loadPreviousState(App& app) {
  TableConfiguration& deal = app.currentTableConfiguration;
  // A deal whose win sequence has started is won; its top-up is not undone.
  if (!canUndo(deal) || app.location == Location::winAnimation) {
    return false;
  }
  TableConfiguration restored = *deal.previousStates;
  // Neither the play clock nor what of it is booked goes back.
  restored.currentTime = deal.currentTime;
  restored.bookedTime = deal.bookedTime;
  deal = std::move(restored);
  int& experience = app.gatheredData.expPoints;
  const int floor = std::min(app.shownExpPoints, experience);
  experience = std::max(floor, experience - kUndoExperienceCost);
  return true;
}

}  // namespace sol
