// solitaire-shots OUTDIR [--window WxH] [--language en|pl] [--only NAME]:
// pictures of the running game made headless with the real artwork and the
// software renderer, for anyone to see what the game looks like. With no
// options it makes the set kept in docs/screens: the loading screen, both
// card sheets on each table background, and every screen and popup in
// English (NAME.png) and Polish (NAME_pl.png) in a 960 by 640 window, and
// the screens that follow the window's shape in three other shapes (and three
// popups in two windows wider than those shapes). The
// options take the screens in another window shape, one language or one
// screen only, to check them.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>
#include <iostream>
#include <string>
#include <string_view>

#include "app/popup/popup.h"
#include "app/state/app_art.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "platform/sdl/offscreen.h"
#include "records/settings.h"
#include "shots/screens.h"
#include "usage/tool_usage.h"

namespace {

namespace fs = std::filesystem;

platform::headless::HeadlessOptions optionsFor(const std::string& language) {
  platform::headless::HeadlessOptions options;
  options.language = language;
  options.resources = SOLITAIRE_RESOURCE_DIR;
  return options;
}

bool shoot(platform::Platform& platform, const fs::path& path, int scale = 2) {
  const bool written = platform::sdl::writeScreenshot(platform, path, 480 * scale, 320 * scale);
  std::cout << (written ? "wrote " : "could not write ") << path.string() << "\n";
  return written;
}

// The loading screen on its last loading frame, the bar full.
bool shootLoadingScreen(const fs::path& out) {
  platform::headless::Headless run(optionsFor("en"));
  auto game = sol::startGame(run.platform());
  run.advanceMs(500);
  while (!game->app->loading.stepsDone[3]) {
    run.advanceFrames(1);
  }
  return shoot(run.platform(), out / "loading_screen.png");
}

// Every card face and back of one sheet in four rows of fourteen.
void layOutSheet(sol::App& app, const sol::BoundSheet& sheet, double top, double cardWidth) {
  const double cardHeight = cardWidth * 1.3;
  const double step = 480.0 / 14.0;
  const auto& frames = sheet.info->getSheet().frames;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const double x = step / 2 + step * static_cast<double>(i % 14);
    const double y = top + cardHeight / 2 + (cardHeight + 2) * static_cast<double>(i / 14);
    sol::newFrameImage(app.host->stage(), app.layers.mainGameGroup, sheet, frames[i].name, cardWidth, cardHeight);
    app.layers.mainGameGroup.child(app.layers.mainGameGroup.numChildren() - 1).setPosition(x, y);
  }
}

bool shootCardsOnBackgrounds(const fs::path& out) {
  bool ok = true;
  for (const auto& background : sol::backgroundNames) {
    platform::headless::Headless run(optionsFor("en"));
    auto game = sol::startGame(run.platform());
    run.advanceMs(1500);
    sol::App& app = *game->app;
    app.layers.mainGameGroup.removeSelf();
    app.layers.mainGameGroup = run.platform().stage().newGroup({});
    sol::newCommonImage(app, app.layers.mainGameGroup, background, 480, 320).setPosition(240, 160);
    layOutSheet(app, app.art.cardsSheetNormal, 6, 26);
    layOutSheet(app, app.art.cardsSheetSmall, 166, 26);
    run.advanceFrames(1);
    ok = shoot(run.platform(), out / ("cards_on_" + std::string(background) + ".png"), 2) && ok;
  }
  return ok;
}

struct Request {
  fs::path out;
  std::vector<shots::Shape> shapes;
  std::string only;
  bool wholeSet = true;
};

bool shootScreen(const shots::ScreenShot& shot, const shots::Shape& shape, const fs::path& path) {
  shots::Scene scene(shape);
  shot.open(scene);
  scene.run.advanceMs(500);  // popups and scrolls come to rest
  return shots::shoot(scene, path, shape);
}

bool shootScreens(const Request& request) {
  bool ok = true;
  for (const shots::Shape& shape : request.shapes) {
    for (const shots::ScreenShot& shot : shots::screenShots()) {
      if (!request.only.empty() && request.only != shot.name) continue;
      const std::string suffix = shape.language == "en" ? "" : "_" + shape.language;
      ok = shootScreen(shot, shape, request.out / (std::string(shot.name) + suffix + ".png")) && ok;
    }
  }
  return ok;
}

// The screens laid out by the window's shape, in English at the narrowest
// and the widest shapes the layouts are made for and at 16:9 between them:
// NAME_4x3.png, NAME_16x9.png and NAME_19.5x9.png. Popups are laid out in
// the design space alone and look the same in every shape; three of them
// are also taken in two windows wider than 19.5:9 (NAME_1300x600.png,
// NAME_1600x500.png), where the letterbox bars begin.
bool shootOtherShapes(const fs::path& out) {
  struct OtherShape {
    const char* suffix;
    int pixelWidth;
    int pixelHeight;
  };
  constexpr OtherShape kShapes[] = {{"4x3", 640, 480}, {"16x9", 1136, 640}, {"19.5x9", 1386, 640}};
  constexpr std::string_view kFollowTheShape[] = {"menu", "menu_end", "achievement_notice", "table"};
  // Windows wider than 19.5:9 scale the popups by odd factors, where their
  // frames' pieces meet at fractions of a pixel.
  constexpr OtherShape kWideWindows[] = {{"1300x600", 1300, 600}, {"1600x500", 1600, 500}};
  constexpr std::string_view kWidePopups[] = {"table_rules", "settings", "achievements"};
  const auto shootSome = [&out](std::span<const OtherShape> shapes, std::span<const std::string_view> names) {
    bool ok = true;
    for (const OtherShape& other : shapes) {
      const shots::Shape shape{"en", other.pixelWidth, other.pixelHeight};
      for (const shots::ScreenShot& shot : shots::screenShots()) {
        if (std::find(names.begin(), names.end(), shot.name) == names.end()) continue;
        ok = shootScreen(shot, shape, out / (std::string(shot.name) + "_" + other.suffix + ".png")) && ok;
      }
    }
    return ok;
  };
  const bool shapes = shootSome(kShapes, kFollowTheShape);
  return shootSome(kWideWindows, kWidePopups) && shapes;
}

std::optional<Request> parse(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Request request;
  request.out = argv[1];
  shots::Shape shape;
  std::vector<std::string> languages = {"en", "pl"};
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--window" && std::sscanf(value.c_str(), "%dx%d", &shape.pixelWidth, &shape.pixelHeight) == 2 &&
        shape.pixelWidth > 0 && shape.pixelHeight > 0) {
      request.wholeSet = false;
    } else if (option == "--language" && (value == "en" || value == "pl")) {
      languages = {value};
      request.wholeSet = false;
    } else if (option == "--only" && std::any_of(shots::screenShots().begin(), shots::screenShots().end(),
                                                 [&value](const shots::ScreenShot& shot) { return value == shot.name; })) {
      request.only = value;
      request.wholeSet = false;
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 != 0) return std::nullopt;
  for (const std::string& language : languages) {
    shape.language = language;
    request.shapes.push_back(shape);
  }
  return request;
}

}  // namespace

// The usage, with the names --only takes.
std::string usage() {
  std::string text =
      "usage: solitaire-shots OUTDIR [--window WxH] [--language en|pl] [--only NAME]\n"
      "Draws the game headless with its real artwork and writes pictures of its\n"
      "screens into OUTDIR. Without options: the set kept in docs/screens.\n"
      "  --window WxH         the screens in a window of W x H pixels\n"
      "  --language en|pl     in English or Polish only\n"
      "  --only NAME          one screen only; NAME is one of:\n       ";
  std::size_t column = 7;
  for (const shots::ScreenShot& shot : shots::screenShots()) {
    const std::string_view name = shot.name;
    if (column + name.size() + 1 > 78) {
      text += "\n       ";
      column = 7;
    }
    text += " ";
    text += name;
    column += name.size() + 1;
  }
  return text + "\n";
}

int main(int argc, char** argv) {
  if (const auto status = tools::answerUsage(argc, argv, usage(), {"--window", "--language", "--only"})) {
    return *status;
  }
  const std::optional<Request> request = parse(argc, argv);
  if (!request) {
    std::cerr << usage();
    return 2;
  }
  fs::create_directories(request->out);
  bool ok = true;
  if (request->wholeSet) ok = shootLoadingScreen(request->out) && shootCardsOnBackgrounds(request->out);
  ok = shootScreens(*request) && ok;
  if (request->wholeSet) ok = shootOtherShapes(request->out) && ok;
  return ok ? 0 : 1;
}
