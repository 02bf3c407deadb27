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
#include "app/display/display_text.h"
#include "app/display/sheet_binding.h"
#include "app/display/text_kit.h"
#include "app/state/app_links.h"
#include "app/state/location.h"
#include "app/state/saved_document.h"
#include "app/state/shell_state.h"
#include "app/texts/localization.h"
#include "app/state/start_values.h"
#include "platform/device/random_source.h"
#include "platform/runtime/callback_scope.h"
#include "platform/runtime/platform.h"
#include "platform/scrollview/scroll_view.h"
#include "records/achievement_record.h"
#include "records/settings.h"
#include "records/statistics.h"
#include "records/table_configuration.h"

namespace sol {

// The app's whole shared state. One is made at start-up; tests make a fresh
// one each. It is neither copied nor moved: callbacks started on it capture it.
// Its calls into other modules are the links it is made with
// (app.sound.playSound("card_tap")).
struct App : AppLinks {
  // The app proper: bound to the platform of its run.
  App(platform::Platform& run, const AppLinks& links)
      : AppLinks(links), random(run.random()), documentsFolder(run.storage().documentsDirectory()), host(&run) {}
  // Logic without a display (deals, bookings, saves).
  App(platform::RandomSource& randomSource, const AppLinks& links) : AppLinks(links), random(randomSource) {}
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // What the save files hold.
  SavedDocument saved;

  // --- Rebuilt at every start ----------------------------------------------
  Location location = Location::loading;
  // Keys of the games that may be played; the menu build adds them.
  std::vector<std::string> unlockedGames;
  AudioState audio;          // loaded sounds and the audio service they play on
  AnalyticsState analytics;  // whether usage events are sent, and where to

  // --- Flags of the running process ------------------------------------------
  bool faPassed = false;  // the launch analytics events went out
  // The four loading steps are done; unset again once the scene is entered.
  std::optional<bool> initialSequenceFinished = false;
  bool transiting = false;  // a card animation runs

  // --- Layout ----------------------------------------------------------------
  double cW = 480;  // design width and height
  double cH = 320;
  std::string sufx;  // image variant: "@2x" or ""
  double scor = 1;   // scale factor of sprite buttons
  double oneSpaceWidth = 0;
  double cardOverlap = 0;  // fan step of a column, share of the card height
  double cardHR = 0;       // card height / card width

  // --- Text sizes of bitmap-font texts -----------------------------------------
  double smallBodySize = 8;
  double basicBodySize = 9;
  double mediumHeaderSize = 10;
  double menuCardsHeaderSize = 10;
  double bigBodySize = 11;
  double basicHeaderSize = 13;
  double bigHeaderSize = 14;

  // --- Texts ---------------------------------------------------------------
  Localization locs;  // the text table of the language chosen at start-up

  // --- Artwork ---------------------------------------------------------------
  // Each sheet pairs its description (sheetInfo...) with the platform sheet.
  BoundSheet commonSheet;       // normal or "@2x" by sufx
  BoundSheet cardsSheetSmall;
  BoundSheet cardsSheetNormal;
  BoundSheet cardsSheet;        // the card sheet in use (returnCardSize)
  std::unique_ptr<TextKit> glyphkit;

  // --- Display layers (dead handles while absent) --------------------------------
  platform::DisplayObject mainGameGroup;
  platform::DisplayObject cardMoveGroup;
  platform::DisplayObject popupsOverlayGroup;
  platform::DisplayObject rateUsGroup;
  platform::DisplayObject firecrackersGroup;

  // --- Main scene ------------------------------------------------------------
  int gameCount = 32;
  int shownLevel = 1;
  double shownLevelRatio = 0;
  int shownExpPoints = 0;
  bool expBarAnimating = false;
  platform::DisplayObject expBarBack;
  platform::DisplayObject expBarFrame;
  platform::DisplayObject expBarFill;
  platform::DisplayObject expBarFillEnd;
  SweepingLight expBarFlash;           // built with time 120
  SweepingLight backgroundLightSweep;  // built with initX -0.3 cW, time 450
  std::unique_ptr<platform::ScrollView> menuScrollView;
  TickCounters tick;
  platform::FrameListenerId sceneTickListener = 0;

  // The in-game bonus bar, built with the table's buttons.
  platform::DisplayObject bonusBarBk;
  platform::DisplayObject bonusBarCounter;
  platform::DisplayObject bonusBar;
  platform::DisplayObject bonusfill;
  platform::DisplayObject bonusfillEnd;
  DisplayText bonusBarTimer;

  // --- Start-up --------------------------------------------------------------
  LoadingScreen loading;
  std::shared_ptr<platform::Scene> mainScene;

  // --- Platform --------------------------------------------------------------
  platform::RandomSource& random;         // every shuffle draws from it
  std::filesystem::path documentsFolder;  // where the save files live
  platform::Platform* host = nullptr;     // the run's platform; null for display-less logic

  // --- Card table play --------------------------------------------------------
  // A touch has moved far enough to be a drag (set even when nothing was lifted).
  bool dragging = false;

  // The timers, tweens and frame listeners started on the app's behalf; they
  // end with it. Last, so that it goes before what its callbacks use.
  platform::CallbackScope callbacks{host};
};

}  // namespace sol
