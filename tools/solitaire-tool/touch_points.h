#pragma once

// Where to touch a picture so that the touch reaches it: a stage point inside
// it where it is the topmost object that takes touches, found by the same
// hit-testing that delivers touches.

#include <optional>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/geometry.h"
#include "platform/display/stage.h"

namespace sol::tool {

// Objects in `passOver` are treated as absent (a dragged selection that
// will no longer lie there when the finger is lifted). Nothing when no
// point of the picture is uncovered, or it is hidden or gone.
std::optional<platform::Point> pointWhereTopmost(const platform::Stage& stage, const platform::DisplayObject& target,
                                                 const std::vector<platform::DisplayObject>& passOver = {});

}  // namespace sol::tool
