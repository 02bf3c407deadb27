#pragma once

#include <string>

#include "app/state/app_state.h"

namespace sol::testing {

// Fakes of every call App makes into other modules: each notes itself in
// app.hookCalls ("playMusic random"), so tests can see what was asked and in
// what order. The text functions keep App's plain ones.
inline void noteAppHooks(App& app) {
  const auto note = [&app](std::string call) { app.hookCalls.push_back(std::move(call)); };
  const auto noting = [note](std::string call) { return [note, call] { note(call); }; };
  const auto notingWith = [note](std::string call) {
    return [note, call](const std::string& argument) { note(call + " " + argument); };
  };
  app.faStartGame = notingWith("faStartGame");
  app.playMusic = notingWith("playMusic");
  app.playSound = notingWith("playSound");
  app.clearMainScreen = noting("clearMainScreen");
  app.updateTableViewFrame = [note](TableConfiguration&, const std::string& mode) {
    note("updateTableViewFrame " + mode);
  };
  app.loadLocs = notingWith("loadLocs");
  app.getCurrentLevel = [note] {
    note("getCurrentLevel");
    return LevelProgress{};
  };
  app.manageNotifications = noting("manageNotifications");
  app.winCountUpStep = noting("winCountUpStep");
  app.fireworksStep = noting("fireworksStep");
  app.animateExpBarSparkles = noting("animateExpBarSparkles");
}

}  // namespace sol::testing
