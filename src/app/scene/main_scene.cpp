/*
 * Enters the app's scene and fills it from the save. gotoMainScene resets the state and hands the
 * host a scene whose create handler calls createMainScene. There the order matters: the save is
 * loaded first, the level is asked for next, the experience bar takes its values, and only then
 * are the screens shown.
 */
#include "app/scene/main_scene.h"

#include <string>
#include <vector>

#include "app/persistence/save_and_load.h"
#include "app/scene/scene_tick.h"
#include "app/state/app_art.h"
#include "app/state/card_size.h"

namespace sol {

namespace {
constexpr double kSceneFadeMs = 100;

// Before the menu: the player learns that the saves are not being kept
// before playing on.
void tellAtOnce(App& app, const std::vector<std::string>& notices) {
  if (notices.empty()) {
    return;
  }
  std::string text;
  for (const std::string& notice : notices) {
    // A blank line goes between notices, none before the first.
    text += (text.empty() ? "" : "\n\n") + notice;
  }
  app.host->messages().show("Solitaire", text);
}
}  // namespace

void gotoMainScene(App& app) {
  setSceneDefaults(app);
  // Zero means no listener yet. A second entry keeps the first one; two would run the play clock
  // at double speed.
  if (app.sceneTickListener == 0) {
    app.sceneTickListener = app.callbacks.addFrameListener([&app](const platform::FrameEvent&) {
      sceneEachFrame(app);
    });
  }
  app.mainScene = std::make_shared<platform::Scene>();
  // Set before gotoScene, which may run it at once.
  app.mainScene->create = [&app](const platform::SceneEvent& event) { createMainScene(app, event.view); };
  app.host->scenes().gotoScene(app.mainScene, kSceneFadeMs);
}

void setSceneDefaults(App& app) {
  // Any location but the game or the winning screen keeps the play clock and the win effects
  // still.
  app.location = Location::loading;
  app.tick = {};
  app.layout.oneSpaceWidth = 0;
  app.layout.cardOverlap = 0;
  app.layout.cardHR = 0;
  returnCardSize(app.saved.settings, app.layout, app.art);
  app.unlockedGames.clear();
  app.saved.currentTableConfiguration = {};
  app.menuView.expBar.shownLevel = 1;
  app.menuView.expBar.shownLevelRatio = 0;
  app.menuView.expBar.shownExpPoints = 0;
  app.transiting = false;
}

void createMainScene(App& app, platform::DisplayObject view) {
  app.layers.mainGameGroup = std::move(view);
  tellAtOnce(app, loadGame(app.saved, app.documentsFolder, app.scene.gameKnowledge()));
  // Created after the scene's own layer, so it lies above it.
  app.layers.cardMoveGroup = app.host->stage().newGroup();
  const LevelProgress progress = app.scene.getCurrentLevel();
  ExpBarView& bar = app.menuView.expBar;
  bar.shownLevel = progress.level;
  bar.shownLevelRatio = progress.ratio;
  bar.shownExpPoints = app.saved.gatheredData.expPoints;
  // A level the last run reached but never announced (the window closed
  // during a win, say): the bar starts below it and climbs with its popup.
  const std::optional<int>& announced = app.saved.gatheredData.shownLevel;
  // With level 3 announced and level 5 reached, the bar starts at 3 with an empty fill, while
  // shownExpPoints keeps the full restored value.
  if (announced && *announced < progress.level) {
    bar.shownLevel = *announced;
    bar.shownLevelRatio = 0;
  }
  app.screens.showOptions();
  app.startup.manageNotifications();
}

void showTableBackgroundStandIn(App& app) {
  const platform::Viewport& screen = app.host->viewport();
  platform::DisplayObject background =
      newCommonImage(app, app.layers.mainGameGroup, app.saved.settings.pickedBackground, screen.actualContentWidth,
                     screen.actualContentHeight);
  // Sized by the viewport but centred on cW by cH, so any surplus sticks out equally on opposite
  // sides.
  background.setPosition(0.5 * app.layout.cW, 0.5 * app.layout.cH);
}

}  // namespace sol
