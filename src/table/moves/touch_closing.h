#pragma once

#include "progression/points/score_sink.h"
#include "records/table_configuration.h"
#include "table/change/table_change.h"
#include "table/win/win_check.h"

namespace sol {

// What is left to do once a tap (or a drop) has been handled.
struct TouchClosing {
  TableChange followUps;  // with animations off: finished runs and refills, already made
  bool redraw = false;    // redraw now (the redraw runs the win reaction itself)
  WinReaction reaction = WinReaction::none;  // to run here, without a redraw
};

// With animations off the follow-ups are made at once and the table is
// redrawn; with animations on and a selection held, the win reaction runs
// here; otherwise the landing of the move's animation takes care of both.
TouchClosing closeTouch(TableConfiguration& deal, ScoreSink& sink, bool animationsOn);

}  // namespace sol
