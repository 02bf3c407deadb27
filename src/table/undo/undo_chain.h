#pragma once

#include "progression/points/score_sink.h"
#include "records/table_configuration.h"

namespace sol {

// Snapshots reachable from the deal in play, the newest included.
inline constexpr int kUndoLimit = 11;
// Experience an undo costs.
inline constexpr int kUndoExperienceCost = 10;

// Pushes a copy of the deal (selection and chain included) onto its undo
// chain, dropping the oldest snapshot beyond the limit.
void saveCurrentState(TableConfiguration& deal);

// How many snapshots the chain holds.
int undoDepth(const TableConfiguration& deal);
bool canUndo(const TableConfiguration& deal);

// Replaces the deal in play by its newest snapshot, keeping the play time,
// and takes the undo's experience from the sink. Returns false, changing
// nothing, when there is nothing to undo or the deal's win sequence runs.
// The caller redraws.
bool loadPreviousState(TableConfiguration& deal, ScoreSink& sink, bool winSequenceRunning);

}  // namespace sol
