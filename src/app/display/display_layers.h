#pragma once

// The app's display layers, each above the ones made before it.

#include "platform/display/display_object.h"

namespace sol {

// Dead handles while a layer is absent.
struct DisplayLayers {
  platform::DisplayObject mainGameGroup;       // the current screen
  platform::DisplayObject cardMoveGroup;       // cards being dragged or animated
  platform::DisplayObject popupsOverlayGroup;  // the one open popup
  platform::DisplayObject rateUsGroup;         // the rate-us prompt
  platform::DisplayObject firecrackersGroup;   // the winning screen's backdrop and fireworks
};

}  // namespace sol
