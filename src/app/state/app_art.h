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

// A group for a bar's fill, its end cap and flash: it shows them only where
// the bar's rounded outline (ends of radius 0.45 of its height) is at least
// as tall as the fill, so a fill never shows outside its frame, whatever
// its width. The bar is barWidth x barHeight, centred at (x, y).
platform::DisplayObject newBarFillClip(App& app, platform::DisplayObject parent, double x, double y, double barWidth,
                                       double barHeight, double fillHeight);

// A bitmap-font text in `parent` (null: a new layer the caller inserts).
DisplayText newText(App& app, const TextOptions& options, platform::DisplayObject parent = {});

}  // namespace sol
