#pragma once

#include <string>

#include "app/state/app_state.h"

namespace sol {

// For logic without a display (the tool's deals, benchmarks, fuzzing): the
// calls a deal makes to analytics, audio and the screens go nowhere.
inline void quietDisplayHooks(App& app) {
  app.faStartGame = [](const std::string&) {};
  app.playMusic = [](const std::string&) {};
  app.playSound = [](const std::string&) {};
  app.clearMainScreen = [] {};
  app.updateTableViewFrame = [](TableConfiguration&, const std::string&) {};
}

}  // namespace sol
