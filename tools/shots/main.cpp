// solitaire-shots OUTDIR: pictures of the running game made headless with the
// real artwork and the software renderer, for anyone to see what the game
// looks like: the loading screen, both card sheets on each table background,
// and a popup in Polish.

#include <filesystem>
#include <iostream>
#include <string>

#include "app/popup/popup.h"
#include "app/state/app_art.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "platform/sdl/offscreen.h"
#include "records/settings.h"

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
    sol::newFrameImage(app.host->stage(), app.mainGameGroup, sheet, frames[i].name, cardWidth, cardHeight);
    app.mainGameGroup.child(app.mainGameGroup.numChildren() - 1).setPosition(x, y);
  }
}

bool shootCardsOnBackgrounds(const fs::path& out) {
  bool ok = true;
  for (const auto& background : sol::backgroundNames) {
    platform::headless::Headless run(optionsFor("en"));
    auto game = sol::startGame(run.platform());
    run.advanceMs(1500);
    sol::App& app = *game->app;
    app.mainGameGroup.removeSelf();
    app.mainGameGroup = run.platform().stage().newGroup({});
    sol::newCommonImage(app, app.mainGameGroup, background, 480, 320).setPosition(240, 160);
    layOutSheet(app, app.cardsSheetNormal, 6, 26);
    layOutSheet(app, app.cardsSheetSmall, 166, 26);
    run.advanceFrames(1);
    ok = shoot(run.platform(), out / ("cards_on_" + std::string(background) + ".png"), 2) && ok;
  }
  return ok;
}

bool shootPolishPopup(const fs::path& out) {
  platform::headless::Headless run(optionsFor("pl"));
  auto game = sol::startGame(run.platform());
  run.advanceMs(1500);
  sol::App& app = *game->app;
  const auto text = [&app](const char* key) { return app.locs.displayString(key); };
  const sol::PopupFrame popup = sol::openPopup(app, 0.7 * app.cH, 0.7 * app.cH);
  sol::addPopupHeader(app, popup, text("TXT_AUTOCOMPLETE_HEADER"), app.basicHeaderSize - 1);
  // The offer's body carries its own line breaks and is not wrapped.
  sol::addPopupBody(app, popup, text("TXT_AUTOCOMPLETE_BODY"), 1000, app.basicBodySize + 2);
  sol::ButtonOptions no;
  no.sequence = "button_wide_red";
  no.label = text("TXT_NO");
  no.xShare = -0.25;
  no.scale = 0.2;
  sol::addPopupButton(app, popup, no);
  sol::ButtonOptions yes = no;
  yes.sequence = "button_wide_green";
  yes.label = text("TXT_SKIP");
  yes.xShare = 0.25;
  sol::addPopupButton(app, popup, yes);
  run.advanceFrames(1);
  return shoot(run.platform(), out / "popup_pl.png", 3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: solitaire-shots OUTDIR\n";
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  const bool ok = shootLoadingScreen(out) && shootCardsOnBackgrounds(out) && shootPolishPopup(out);
  return ok ? 0 : 1;
}
