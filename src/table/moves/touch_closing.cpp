/*
 * Ends a touch by settling follow-ups or asking for the win reaction; with animations on and
 * nothing held, it returns the defaults.
 */
#include "table/moves/touch_closing.h"

#include "table/followup/follow_up.h"

namespace sol {

TouchClosing closeTouch(TableConfiguration& deal, ScoreSink& sink, bool animationsOn) {
  TouchClosing closing;
  if (!animationsOn) {
    closing.followUps = settleFollowUps(deal, sink);
    closing.redraw = true;
  } else if (!deal.moveStack.empty()) {
    closing.reaction = winReaction(deal);
  }
  return closing;
}

}  // namespace sol
