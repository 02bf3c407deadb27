/*
 * On each frame, compares the window's shape with the viewport's area and, once they differ and
 * the screen is at rest, has the menu or the table built again. Nothing is queued: a refused frame
 * leaves the two areas unequal, so the next frame asks again.
 */
#include "game/window_shape.h"

#include <string>

#include "game/wire_awards.h"
#include "table/view/table_redraw.h"

namespace sol {
namespace {

// The menu built again where the carousel stood, its music playing on.
void rebuildMenu(Game& game) {
  App& app = *game.app;
  // Read before showOptions() builds the menu anew; without a carousel the position counts as 0.
  const double scrolled = app.menuView.menuScrollView ? app.menuView.menuScrollView->getContentPosition().x : 0;
  {
    const AppServices::MusicHold musicPlaysOn(game.services);
    app.screens.showOptions();
  }
  if (app.menuView.menuScrollView) app.menuView.menuScrollView->scrollToPosition(scrolled, 0);
}

}  // namespace

void adoptWindowShapeUnlessPopupOpen(const App& app, platform::Platform& platform) {
  if (!app.layers.popupsOverlayGroup.alive() && !app.layers.rateUsGroup.alive()) platform.adoptWindowShape();
}

WindowShapeFollower::WindowShapeFollower(Game& game, platform::Platform& platform)
    : game_(game), platform_(platform) {
  // The listener captures this, so the destructor must remove it, and the platform must outlive
  // the follower.
  listener_ = platform.frameListeners().add([this](const platform::FrameEvent&) { onFrame(); });
}

WindowShapeFollower::~WindowShapeFollower() { platform_.frameListeners().remove(listener_); }

void WindowShapeFollower::onFrame() {
  if (platform_.windowShape().sameArea(platform_.viewport()) || !screenCanBeRebuilt()) return;
  App& app = *game_.app;
  if (app.location == Location::mainMenu) {
    rebuildMenu(game_);
  } else {
    // Only Location::game gets here, as screenCanBeRebuilt() refuses every location but that and
    // the menu.
    app.screens.updateTableViewFrame(app.saved.currentTableConfiguration, std::string(kRelayoutMode));
  }
}

bool WindowShapeFollower::screenCanBeRebuilt() const {
  const App& app = *game_.app;
  if (app.layers.popupsOverlayGroup.alive() || app.layers.rateUsGroup.alive()) return false;
  if (app.location == Location::mainMenu) {
    // game_.awards may be null; then no star can be flying.
    const bool starFlying = game_.awards && game_.awards->stars.busy.alive();
    return !app.menuView.expBar.expBarAnimating && !starFlying;
  }
  if (app.location == Location::game) {
    return !app.saved.currentTableConfiguration.isEmpty() && !app.transiting && !app.dragging;
  }
  return false;  // the loading screen, a win animation, the winning screen
}

}  // namespace sol
