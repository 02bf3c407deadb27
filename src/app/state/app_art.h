#pragma once

// Drawing from the app's loaded artwork on the run's stage.

#include <string_view>

#include "app/state/app_state.h"

namespace sol {

// A common-sheet frame drawn width x height (a dead handle, reported, when
// the frame is unknown).
platform::DisplayObject newCommonImage(App& app, platform::DisplayObject parent, std::string_view frameName,
                                       double width, double height);

// A common-sheet sprite with all its sequences, showing frame 1 of one.
platform::DisplayObject newCommonSprite(App& app, platform::DisplayObject parent, std::string_view sequenceName);

// A bitmap-font text in `parent` (null: a new layer the caller inserts).
DisplayText newText(App& app, const TextOptions& options, platform::DisplayObject parent = {});

}  // namespace sol
