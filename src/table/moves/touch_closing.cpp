#include "table/moves/touch_closing.h"

#include "table/followup/follow_up.h"

namespace sol {

TouchClosing closeTouch(App& app, bool animationsOn) {
  TouchClosing closing;
  if (!animationsOn) {
    closing.followUps = settleFollowUps(app);
    closing.redraw = true;
  } else if (!app.currentTableConfiguration.moveStack.empty()) {
    closing.reaction = winReaction(app.currentTableConfiguration);
  }
  return closing;
}

}  // namespace sol
