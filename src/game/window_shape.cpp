#include "game/window_shape.h"

#include <string>
#include <utility>

#include "game/wire_awards.h"

namespace sol {
namespace {

// A popup keeps the area it was built for until it closes.
void adoptUnlessPopupOpen(const App& app, platform::Platform& platform) {
  if (!app.popupsOverlayGroup.alive() && !app.rateUsGroup.alive()) platform.adoptWindowShape();
}

}  // namespace

WindowShapeFollower::WindowShapeFollower(Game& game, platform::Platform& platform)
    : game_(game), platform_(platform) {
  App& app = *game.app;
  app.showOptions = [&app, &platform, build = std::move(app.showOptions)] {
    adoptUnlessPopupOpen(app, platform);
    build();
  };
  app.updateTableViewFrame = [&app, &platform, redraw = std::move(app.updateTableViewFrame)](
                                 TableConfiguration& deal, const std::string& mode) {
    if (mode == "start") adoptUnlessPopupOpen(app, platform);
    redraw(deal, mode);
  };
  listener_ = platform.frameListeners().add([this](const platform::FrameEvent&) { onFrame(); });
}

WindowShapeFollower::~WindowShapeFollower() { platform_.frameListeners().remove(listener_); }

void WindowShapeFollower::onFrame() {
  if (platform_.windowShape().sameArea(platform_.viewport()) || !screenCanBeRebuilt()) return;
  App& app = *game_.app;
  if (app.location == "main") {
    app.showOptions();
  } else {
    app.updateTableViewFrame(app.currentTableConfiguration, "start");
  }
}

bool WindowShapeFollower::screenCanBeRebuilt() const {
  const App& app = *game_.app;
  if (app.popupsOverlayGroup.alive() || app.rateUsGroup.alive()) return false;
  if (app.location == "main") {
    const bool starFlying = game_.awards && game_.awards->stars.busy.alive();
    return app.showOptions && !app.expBarAnimating && !starFlying;
  }
  if (app.location == "ingame") {
    return !app.currentTableConfiguration.isEmpty() && !app.transiting && !app.dragging;
  }
  return false;  // the loading screen, a win animation, the winning screen
}

}  // namespace sol
