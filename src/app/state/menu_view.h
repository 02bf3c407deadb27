#pragma once

// The menu's view state that lives on between menu builds and deals: the
// experience bar, the light across the background, and the carousel.

#include <memory>

#include "app/state/shell_state.h"
#include "platform/scrollview/scroll_view.h"
#include "app/state/exp_bar_view.h"

namespace sol {

struct MenuView {
  ExpBarView expBar;
  SweepingLight backgroundLightSweep;  // built with initX -0.3 cW, time 450
  // Removed by the next menu build and by every deal.
  std::unique_ptr<platform::ScrollView> menuScrollView;
};

}  // namespace sol
