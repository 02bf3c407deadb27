#pragma once

// The whole game of one run: the app state, the card table engine, and the
// modules they call. The game itself answers every call the app and the
// table make into other modules and passes it on to the module that does
// it, so nothing is left unconnected. The executable, solitaire-tool and
// end-to-end tests start it the same way.

#include <memory>
#include <string>
#include <vector>

#include "app/state/app_state.h"
#include "platform/runtime/platform.h"
#include "progression/achievements/achievement_check.h"
#include "progression/levels/exp_bar_step.h"
#include "progression/levels/level_up_opener.h"
#include "progression/stars/award_chain.h"
#include "progression/stars/menu_cards.h"
#include "screens/menu/menu_screens.h"
#include "app/scene/rate_us_opener.h"
#include "screens/winning/win_sequence.h"
#include "app/scene/deal_starter.h"
#include "table/save_checks/game_knowledge.h"
#include "table/view/table_engine.h"

namespace sol {

struct Achievements;
struct Awards;
struct MainMenu;
class WindowShapeFollower;

struct Game final : SoundPlayer,
                    ScreenNavigator,
                    TextServices,
                    UsageEvents,
                    StartupServices,
                    SceneSteps,
                    TablePopups,
                    WinFlow,
                    PlacementQuestions,
                    UndoStep,
                    DealStarter,
                    RateUsOpener,
                    MenuCards,
                    ExpBarStep,
                    AchievementCheck,
                    MenuScreens,
                    AwardChain,
                    LevelUpOpener {
  explicit Game(platform::Platform& run);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  platform::Platform& platform;
  std::unique_ptr<App> app;
  std::unique_ptr<TableEngine> table;
  std::unique_ptr<WinSequence> winning;  // the end of a won deal
  std::unique_ptr<Awards> awards;        // stars, level-up, locked games, rate-us
  std::unique_ptr<MainMenu> menu;        // the carousel, top bar and experience bar
  std::unique_ptr<Achievements> achievements;
  std::unique_ptr<WindowShapeFollower> windowShape;  // relayout after a resize

  // While set, the menu is built again without starting its music anew.
  bool keepMusic = false;
  // What the saves are loaded against: the games' limits and checks.
  GameKnowledge knowledgeOfGames = sol::gameKnowledge();

  void playSound(const std::string& key) override;
  void playMusic(const std::string& mode) override;
  // Whatever leads to the menu during a win animation (the settings' new
  // look, for one) leaves it without its winning screen (the win is booked
  // since it started); the menu replaces the won table.
  void showOptions() override;
  // Before a new deal: the table plays again.
  void clearMainScreen() override;
  void updateTableViewFrame(TableConfiguration& deal, const std::string& mode) override;
  void loadLocs(const std::string& languageCode) override;
  std::string cutString(std::string_view text, std::size_t lineBytes) override;
  std::string returnFormattedTime(int seconds) override;
  void faStartGame(const std::string& code) override;
  void loadMusicAndSounds() override;
  void loadAnalytics() override;
  void loadAds() override;
  void manageNotifications() override;
  const GameKnowledge& gameKnowledge() override { return knowledgeOfGames; }
  LevelProgress getCurrentLevel() override;
  void winCountUpStep() override;
  void fireworksStep() override;
  void animateExpBarSparkles() override;
  void showControlsTutorial() override;
  void showVisibilityTutorial() override;
  void showInfoScreen(GameId game) override;
  void showSettingsScreen() override;
  void showLockedInfoScreen(std::optional<GameId> game) override;
  bool checkIfGameWon() override;
  bool areAllBasesFilled() override;
  void askToCompleteDeal() override;
  void showWinningAnimation(const std::string& kind) override;
  bool settleWinInProgress() override;
  std::optional<GameId> closedDealGame() override;
  bool canBePlacedOnCard(Card face, int number) override;
  bool canBePlacedOnBase(int base) override;
  bool canBePlacedOnColumn(int column) override;
  void loadPreviousState() override;
  void startFreshGame(GameId game) override;
  void showRateUsPopup(const std::string& funct, std::optional<GameId> game) override;
  std::vector<CarouselCard> list() const override;
  void markUnlocked(const std::string& funct) override;
  void animateExpBar() override;
  void updateGCdata() override;
  void showStatsScreen(int page) override;
  void showAchievements() override;
  void showIntroScreen() override;
  void checkForUnlocks() override;
  void showLevelUpPopup(int level) override;
};

// Boots the app on the platform (its start-up frame listener is registered)
// and wires every module. Keep the result alive while the platform runs.
std::unique_ptr<Game> startGame(platform::Platform& platform);

// A normal end of the run (the window closed, SIGTERM): the deal, the
// statistics and the achievements are saved as they stand (a win is booked
// from the start of its animation, and a level it reached is announced at
// the next start). Before the saves have been read
// (still loading) nothing is written, so a close then cannot replace the
// player's files with start values.
void closeGame(Game& game);

// Builds the modules the game passes calls on to; startGame does this.
void wireGame(Game& game, platform::Platform& platform);

}  // namespace sol
