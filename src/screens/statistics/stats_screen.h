#pragma once

// The statistics popup: one page at a time, turned by its two arrows or a
// horizontal swipe, wrapping around at both ends. Every turn builds the
// popup anew from the statistics of that moment.

#include "app/popup/popup.h"
#include "app/state/app_state.h"

namespace sol {

struct StatsScreen {
  int page = 1;
  PopupFrame frame;  // its layer is named "statistics page <page>"
  DisplayText header;
  DisplayText labels;
  DisplayText values;
  DisplayText counter;
  PopupButton back;
  platform::DisplayObject leftArrow;
  platform::DisplayObject rightArrow;
};

// Builds the popup at page 1 to kStatsPages, replacing any open popup.
StatsScreen showStatsScreen(App& app, int page);

}  // namespace sol
