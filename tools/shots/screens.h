#pragma once

// The screens and popups of the running game, each opened the way the game
// opens it, for pictures of them (see main.cpp).

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/headless/headless.h"

namespace shots {

namespace fs = std::filesystem;

// The window a picture is taken in, and the language of its texts.
struct Shape {
  std::string language = "en";
  int pixelWidth = 960;
  int pixelHeight = 640;
};

// One headless run of the game, started up to its menu (the first-run intro
// still open over it).
struct Scene {
  explicit Scene(const Shape& shape);
  static platform::headless::HeadlessOptions optionsFor(const Shape& shape);

  sol::App& app() { return *game->app; }
  void closePopups();

  platform::headless::Headless run;
  std::unique_ptr<sol::Game> game;
};

struct ScreenShot {
  const char* name;
  std::function<void(Scene&)> open;  // from the menu with its intro open
};

const std::vector<ScreenShot>& screenShots();

bool shoot(Scene& scene, const fs::path& path, const Shape& shape);

}  // namespace shots
