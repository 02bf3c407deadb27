#include "app/scene/main_scene.h"

#include "app/persistence/save_and_load.h"
#include "app/scene/scene_tick.h"
#include "app/state/app_art.h"
#include "app/state/card_size.h"

namespace sol {

namespace {
constexpr double kSceneFadeMs = 100;
}  // namespace

void gotoMainScene(App& app) {
  setSceneDefaults(app);
  if (app.sceneTickListener == 0) {
    app.sceneTickListener = app.callbacks.addFrameListener([&app](const platform::FrameEvent&) {
      sceneEachFrame(app);
    });
  }
  app.mainScene = std::make_shared<platform::Scene>();
  app.mainScene->create = [&app](const platform::SceneEvent& event) { createMainScene(app, event.view); };
  app.host->scenes().gotoScene(app.mainScene, kSceneFadeMs);
}

void setSceneDefaults(App& app) {
  app.location = Location::loading;
  app.tick = {};
  app.oneSpaceWidth = 0;
  app.cardOverlap = 0;
  app.cardHR = 0;
  returnCardSize(app);
  app.unlockedGames.clear();
  app.saved.currentTableConfiguration = {};
  app.shownLevel = 1;
  app.shownLevelRatio = 0;
  app.shownExpPoints = 0;
  app.transiting = false;
}

void createMainScene(App& app, platform::DisplayObject view) {
  app.mainGameGroup = std::move(view);
  loadGame(app);
  app.cardMoveGroup = app.host->stage().newGroup();
  const LevelProgress progress = app.scene.getCurrentLevel();
  app.shownLevel = progress.level;
  app.shownLevelRatio = progress.ratio;
  app.shownExpPoints = app.saved.gatheredData.expPoints;
  app.screens.showOptions();
  app.startup.manageNotifications();
}

void showTableBackgroundStandIn(App& app) {
  const platform::Viewport& screen = app.host->viewport();
  platform::DisplayObject background = newCommonImage(app, app.mainGameGroup, app.saved.settings.pickedBackground,
                                                      screen.actualContentWidth, screen.actualContentHeight);
  background.setPosition(0.5 * app.cW, 0.5 * app.cH);
}

}  // namespace sol
