#include "game/window_shape.h"

#include <string>
#include <utility>

#include "game/wire_awards.h"
#include "table/view/table_redraw.h"

namespace sol {
namespace {

// A popup keeps the area it was built for until it closes.
void adoptUnlessPopupOpen(const App& app, platform::Platform& platform) {
  if (!app.layers.popupsOverlayGroup.alive() && !app.layers.rateUsGroup.alive()) platform.adoptWindowShape();
}

// The menu built again where the carousel stood, its music playing on.
void rebuildMenu(App& app) {
  const double scrolled = app.menuView.menuScrollView ? app.menuView.menuScrollView->getContentPosition().x : 0;
  auto music = std::exchange(app.playMusic, [](const std::string&) {});
  app.showOptions();
  app.playMusic = std::move(music);
  if (app.menuView.menuScrollView) app.menuView.menuScrollView->scrollToPosition(scrolled, 0);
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
    if (mode == kStartMode || mode == kRelayoutMode) adoptUnlessPopupOpen(app, platform);
    redraw(deal, mode);
  };
  listener_ = platform.frameListeners().add([this](const platform::FrameEvent&) { onFrame(); });
}

WindowShapeFollower::~WindowShapeFollower() { platform_.frameListeners().remove(listener_); }

void WindowShapeFollower::onFrame() {
  if (platform_.windowShape().sameArea(platform_.viewport()) || !screenCanBeRebuilt()) return;
  App& app = *game_.app;
  if (app.location == Location::mainMenu) {
    rebuildMenu(app);
  } else {
    app.updateTableViewFrame(app.saved.currentTableConfiguration, std::string(kRelayoutMode));
  }
}

bool WindowShapeFollower::screenCanBeRebuilt() const {
  const App& app = *game_.app;
  if (app.layers.popupsOverlayGroup.alive() || app.layers.rateUsGroup.alive()) return false;
  if (app.location == Location::mainMenu) {
    const bool starFlying = game_.awards && game_.awards->stars.busy.alive();
    return app.showOptions && !app.menuView.expBar.expBarAnimating && !starFlying;
  }
  if (app.location == Location::game) {
    return !app.saved.currentTableConfiguration.isEmpty() && !app.transiting && !app.dragging;
  }
  return false;  // the loading screen, a win animation, the winning screen
}

}  // namespace sol
