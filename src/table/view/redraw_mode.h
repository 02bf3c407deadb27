#pragma once

#include <string_view>

namespace sol {

// A new deal's first table: the table layer, its background and the in-game
// buttons are made anew, and its tip takes the screen whatever was open.
inline constexpr std::string_view kStartMode = "start";
// The same table built again for a new window shape: as "start", but
// without the win test and the tips, since nothing of the deal changed.
inline constexpr std::string_view kRelayoutMode = "relayout";

}  // namespace sol
