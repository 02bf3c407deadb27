#pragma once

// Hit-testing: the objects under a stage point, topmost first. Hidden
// objects and their children are never hit; alpha does not matter; a masked
// group and its children are hit only inside its clip rectangle (the group
// anywhere in it). Any other group is hit inside the bounds of its children.

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/node.h"
#include "platform/display/stage.h"

namespace platform {

// Objects under the point that `wanted` accepts, topmost first.
std::vector<std::shared_ptr<Node>> hitTest(const Stage& stage, Point point,
                                           const std::function<bool(const Node&)>& wanted);

}  // namespace platform
