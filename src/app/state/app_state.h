#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/analytics/analytics_state.h"
#include "app/audio/audio_state.h"
#include "app/display/artwork.h"
#include "app/display/display_layers.h"
#include "app/display/layout_metrics.h"
#include "app/state/app_links.h"
#include "app/state/location.h"
#include "app/state/save_folder.h"
#include "app/state/saved_document.h"
#include "app/state/shell_state.h"
#include "app/texts/localization.h"
#include "app/state/start_values.h"
#include "platform/device/random_source.h"
#include "platform/runtime/callback_scope.h"
#include "platform/runtime/platform.h"
#include "records/achievement_record.h"
#include "records/settings.h"
#include "records/statistics.h"
#include "records/table_configuration.h"
#include "app/state/menu_view.h"
#include "app/state/hud_view.h"

namespace sol {

// The app's whole shared state. One is made at start-up; tests make a fresh
// one each. It is neither copied nor moved: callbacks started on it capture it.
// Its calls into other modules are the links it is made with
// (app.sound.playSound("card_tap")).
struct App : AppLinks {
  // The app proper: bound to the platform of its run.
  App(platform::Platform& run, const AppLinks& links)
      : AppLinks(links),
        random(run.random()),
        documentsFolder(run.storage().documentsDirectory(), run.storage().files()),
        host(&run) {}
  // Logic without a display (deals, bookings, saves).
  App(platform::RandomSource& randomSource, const AppLinks& links) : AppLinks(links), random(randomSource) {}
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // What the save files hold.
  SavedDocument saved;

  // --- Rebuilt at every start ----------------------------------------------
  Location location = Location::loading;
  // The games that may be played; the menu build adds them.
  std::vector<GameId> unlockedGames;
  AudioState audio;          // loaded sounds and the audio service they play on
  AnalyticsState analytics;  // whether usage events are sent, and where to

  // --- Flags of the running process ------------------------------------------
  bool faPassed = false;  // the launch analytics events went out
  // The four loading steps are done; unset again once the scene is entered.
  std::optional<bool> initialSequenceFinished = false;
  bool transiting = false;  // a card animation runs

  // --- Parts of the app's display ---------------------------------------------
  LayoutMetrics layout;  // design space, image variant, card geometry
  TextSizes textSizes;   // of bitmap-font texts
  Localization locs;     // the text table of the language chosen at start-up
  Artwork art;           // image sheets and the bitmap-font text maker
  DisplayLayers layers;  // dead handles while absent

  // --- Each screen's view state that outlives its redraws ----------------------
  // The scene's tick, the table and the screens all reach these here.
  MenuView menuView;  // the experience bar, the background light, the carousel
  HudView hud;        // the in-game bonus bar

  // --- Main scene ------------------------------------------------------------
  TickCounters tick;
  platform::FrameListenerId sceneTickListener = 0;

  // --- Start-up --------------------------------------------------------------
  LoadingScreen loading;
  std::shared_ptr<platform::Scene> mainScene;

  // --- Platform --------------------------------------------------------------
  platform::RandomSource& random;         // every shuffle draws from it
  SaveFolder documentsFolder;             // where the save files live
  platform::Platform* host = nullptr;     // the run's platform; null for display-less logic

  // --- Card table play --------------------------------------------------------
  // A touch has moved far enough to be a drag (set even when nothing was lifted).
  bool dragging = false;
  // The experience the player had when the deal in play was dealt or
  // resumed: no undo takes the total below it.
  int expAtDealStart = 0;

  // The timers, tweens and frame listeners started on the app's behalf; they
  // end with it. Last, so that it goes before what its callbacks use.
  platform::CallbackScope callbacks{host};
};

}  // namespace sol
