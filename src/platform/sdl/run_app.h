#pragma once

// The desktop runner: opens SDL, a resizable high-DPI window with its
// renderer, audio and the Platform with the desktop services, lets `boot`
// set the app up (it registers the app's frame listener), and runs the main
// loop until the window is closed. The frames are the core's runFrame(),
// the same that headless runs call.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/platform.h"

namespace platform::sdl {

struct AppConfig {
  std::string title = "Solitaire";
  int windowWidth = 960;  // points
  int windowHeight = 640;
  std::filesystem::path documents;  // empty: the per-user data folder
  std::filesystem::path resources;  // empty: "res" beside the executable
  std::int64_t quitAfterFrames = 0;  // > 0: end after that many frames (smoke runs)
};

// The process exit code: 0 after a normal quit, 1 when SDL or the window
// could not be set up (the reason is on stderr).
int runApp(const AppConfig& config, const std::function<void(Platform&)>& boot);

// The same for an app whose state must go before the platform does: what
// `start` returns is released after the last frame, while the platform
// still exists.
int runOwnedApp(const AppConfig& config, const std::function<std::shared_ptr<void>(Platform&)>& start);

}  // namespace platform::sdl
