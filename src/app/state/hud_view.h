#pragma once

// The in-game HUD's view state that the play clock redraws: the bonus bar,
// built with the table's buttons.

#include "app/display/display_text.h"
#include "platform/display/display_object.h"

namespace sol {

struct HudView {
  platform::DisplayObject bonusBarBk;
  platform::DisplayObject bonusBarCounter;
  platform::DisplayObject bonusBar;  // the frame
  platform::DisplayObject bonusfill;
  platform::DisplayObject bonusfillEnd;
  DisplayText bonusBarTimer;
};

}  // namespace sol
