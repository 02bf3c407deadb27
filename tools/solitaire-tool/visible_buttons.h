#pragma once

// The buttons a player can press now, by their action words: the in-game
// buttons by their pictures, popup buttons by their labels, the menu's
// continue card. A button counts only where a point of it on the screen
// takes the touch (nothing covers it there), so a popup's backdrop hides
// everything beneath it.

#include <optional>
#include <string>
#include <vector>

#include "app/state/app_state.h"
#include "platform/display/geometry.h"

namespace sol::tool {

struct VisibleButton {
  std::string word;       // undo, restart, menu, settings, rules, slide, yes, no, ok, back, continue, video
  platform::Point point;  // where a touch reaches it
};

// Every pressable button now, topmost layers first, each word once.
std::vector<VisibleButton> visibleButtons(const App& app);

// The pressable button of a word, if one is on screen.
std::optional<VisibleButton> findVisibleButton(const App& app, const std::string& word);

// "menu, restart, slide, ..." of the buttons pressable now; "none" without any.
std::string visibleButtonWords(const App& app);

}  // namespace sol::tool
