#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sol {

// The card backs and backgrounds the settings screen offers, in picker order.
inline constexpr std::array<std::string_view, 4> cardBackNames{
    "rev_default_1", "rev_default_2", "rev_default_3", "rev_default_4"};
inline constexpr std::array<std::string_view, 6> backgroundNames{
    "hud_background_black", "hud_background_blue",    "hud_background_green",
    "hud_background_red",   "hud_background_reddish", "hud_background_violet"};
inline constexpr std::array<std::string_view, 2> cardSizeNames{"large", "small"};

// The player's settings and the flags of the tips and the rate-us prompt,
// all saved in "data.json", with their start values.
struct Settings {
  std::string cardSize = "large";
  std::string cardReversePickedByUser = "rev_default_4";
  std::string pickedBackground = "hud_background_green";
  bool music = true;
  bool sounds = true;
  bool movementanimations = true;
  bool hints = true;
  bool didUserRate = false;
  bool controlsTut = false;
  std::optional<bool> visibilityTut;  // unset counts as false

  bool operator==(const Settings&) const = default;
};

}  // namespace sol
