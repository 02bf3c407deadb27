#pragma once

// The settings popup: five tick boxes that act at once (music, sounds,
// animations, small cards, hints), the credits button, and the card-back
// and background pickers, which apply at OK. OK is the only way out: it
// saves, closes, and rebuilds the table or the menu when the look changed.

#include <map>
#include <string>

#include "app/popup/popup.h"

namespace sol {

// A picker: a sprite whose frame k pictures entry k of its list, and its
// arrows, each hidden at its end (the pickers do not wrap).
struct SettingsPicker {
  platform::DisplayObject sprite;
  platform::DisplayObject next;
  platform::DisplayObject prev;
  int count = 1;  // entries in the list
};

// The open settings popup's controls, for the caller to look at or touch.
struct SettingsScreen {
  PopupFrame popup;
  // By action word: "music", "sound", "movement", "cardSize", "hints", "credits".
  std::map<std::string, platform::DisplayObject, std::less<>> controls;
  SettingsPicker backs;        // "revs": cardBackNames
  SettingsPicker backgrounds;  // "backgrounds": backgroundNames
  PopupButton ok;
};

// Builds the popup from the settings as they stand, replacing any open popup.
SettingsScreen showSettingsScreen(App& app);

}  // namespace sol
