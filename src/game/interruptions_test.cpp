// A player who presses something while a sequence runs: during the win
// animation, right after a level crossing, at a locked game's restart.
// Played through the real wired game by touches; each case checks what the
// statistics and achievements end up holding, as a later start would load
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/persistence/save_and_load.h"
#include "app/state/start_values.h"
#include "game/player_data_test_support.h"
#include "progression/levels/levels.h"
#include "records/card_name_test_support.h"
#include "records/save_document.h"
#include "screens/menu/main_menu.h"
#include "solitaire-tool/fresh_deal.h"
#include "solitaire-tool/table_play.h"
#include "solitaire-tool/touch_points.h"
#include "solitaire-tool/visible_buttons.h"
#include "table/save_checks/game_knowledge.h"

namespace sol {
namespace {

using tool::PlayOptions;
using tool::TablePlay;

constexpr int kStartExperience = 1500;  // level 5; the win below stays in it
constexpr double kStartScore = 290;
constexpr int kStartTime = 101;
constexpr int kCardsLeft = 18;            // left in the columns at the win
constexpr int kLeftPoints = 10;           // each, as if put on a foundation
constexpr int kLeftExperience = 2;
constexpr double kChainMs = 15'000;       // stars, the bar and the notices of a menu build

using testing::playerData;

std::string cardName(int value, char suit) {
  static const char* const kValues[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return std::string("c") + kValues[value - 1] + "_" + suit;
}

// klondike_medium one move from the auto-complete offer: spades and hearts
// on the foundations with the diamonds and clubs up to 4, the rest in two
// alternating runs, the 5 of diamonds lying wrongly on the 5 of clubs.
TableConfiguration nearlyWonKlondike(GameId game = GameId::klondikeMedium) {
  TableConfiguration deal = tool::freshDeal(game, 7);
  std::map<std::string, int> numbers;
  for (const CardRecord* card : cardsLyingOnTable(deal)) numbers[sol::cardName(card->face)] = card->number;
  const auto card = [&numbers](int value, char suit) {
    const std::string name = cardName(value, suit);
    return testing::cardRecord(name, true, numbers.at(name));
  };
  for (CardList& zone : deal.columns) zone.clear();
  for (CardList& zone : deal.base) zone.clear();
  for (CardList& zone : deal.pileshow) zone.clear();
  deal.pile.clear();
  const char suits[] = {'S', 'H', 'D', 'W'};
  for (std::size_t b = 0; b < 4; ++b) {
    const int top = b < 2 ? 13 : 4;
    for (int value = 1; value <= top; ++value) deal.base[b].push_back(card(value, suits[b]));
  }
  for (int value = 13; value >= 5; --value) {
    deal.columns[0].push_back(card(value, value % 2 == 1 ? 'W' : 'D'));
    if (value >= 6) deal.columns[1].push_back(card(value, value % 2 == 1 ? 'D' : 'W'));
  }
  deal.columns[0].push_back(card(5, 'D'));
  deal.currentScore = kStartScore;
  deal.currentTime = kStartTime;
  return deal;
}

// What a won deal leaves in the progress of the player.
struct Booked {
  int expPoints = 0;
  int allGamesWon = 0;
  int gamesWon = 0;
  int timePlayed = 0;
  double maxscore = 0;
  std::array<bool, 5> stars{};
  std::map<std::string, bool> unlocked;

  bool operator==(const Booked&) const = default;
};

Booked bookedOf(const App& app) {
  const GameStatistics& game = app.saved.gatheredData.games.at(GameId::klondikeMedium);
  Booked booked{app.saved.gatheredData.expPoints, app.saved.gatheredData.allGamesWon, game.games_won, game.total_time_played,
                game.maxscore, game.stars, {}};
  for (const auto& [id, record] : app.saved.achievData) booked.unlocked[id] = record.unlocked;
  return booked;
}

void PrintTo(const Booked& b, std::ostream* os) {
  *os << "exp " << b.expPoints << ", won " << b.allGamesWon << "/" << b.gamesWon << ", time " << b.timePlayed
      << ", best " << b.maxscore << ", stars";
  for (const bool star : b.stars) *os << (star ? " 1" : " 0");
}

class Interruption : public ::testing::Test {
 public:
  void start(const TableConfiguration& deal, int experience, bool animations = true) {
    startWith(deal, playerData(experience), animations);
  }
  void startWith(const TableConfiguration& deal, nlohmann::json data, bool animations = true) {
    PlayOptions options;
    options.gameKey = gameKey(*deal.game);
    options.deal = deal;
    options.data = std::move(data);
    options.animations = animations;
    play = std::make_unique<TablePlay>(options);
    ASSERT_TRUE(play->ready()) << play->problem();
  }
  void press(const std::string& word) {
    ASSERT_EQ(play->press(word), std::nullopt);
    play->wait(300);
  }
  // The winning move; the offer opens when the card lands.
  void makeTheWinningMove() {
    press("slide");  // the side buttons stay out through the plain redraws
    ASSERT_EQ(play->dragCard(testing::cardNamed("c5_D"), number("c5_D"), "columns", 2), std::nullopt);
  }
  void reachTheOffer() {
    makeTheWinningMove();
    play->wait(1200);
    ASSERT_EQ(app().location, Location::game);
    ASSERT_TRUE(tool::findVisibleButton(app(), "yes")) << "the offer";
    wonTime = deal().currentTime;  // the offer stops the clock
  }
  // The winning move, and Skip on the offer that follows it.
  void winByTheOffer() {
    reachTheOffer();
    press("yes");
    ASSERT_EQ(app().location, Location::winAnimation);
  }
  // The winning screen's button, once the cards have flown.
  void leaveTheWinningScreen(const std::string& word) {
    play->wait(6000);
    ASSERT_EQ(app().location, Location::winningScreen);
    press(word);
  }
  void tapInPopup(const std::string& sequence) { tapInLayer(app().layers.popupsOverlayGroup, sequence); }
  void tapInLayer(const platform::DisplayObject& popup, const std::string& sequence) {
    for (int i = 0; i < popup.numChildren(); ++i) {
      if (popup.child(i).sequence() != sequence) continue;
      // An arrow at the end of its choices is hidden.
      if (const auto point = tool::pointWhereTopmost(play->headless().platform().stage(), popup.child(i))) {
        play->tap(*point);
        play->wait(100);
        return;
      }
    }
    ADD_FAILURE() << "no " << sequence << " to touch in the popup";
  }
  // Where an empty column's place takes a touch, no flying card covering it.
  platform::Point columnPlace(std::size_t column) {
    const auto& places = play->table().view.pictures.columnPosition;
    std::optional<platform::Point> point;
    if (column < places.size()) point = tool::pointWhereTopmost(play->headless().platform().stage(), places[column].picture);
    EXPECT_TRUE(point.has_value()) << "column " << column + 1;
    return point.value_or(platform::Point{});
  }
  int number(const std::string& name) const {
    for (const CardRecord* card : cardsLyingOnTable(play->deal())) {
      if (card->face == testing::cardNamed(name)) return card->number;
    }
    return 0;
  }
  // The menu is built and its award chain has run.
  void settleOnTheMenu() {
    play->wait(kChainMs);
    ASSERT_EQ(app().location, Location::mainMenu);
  }
  App& app() { return play->app(); }
  const TableConfiguration& deal() const { return play->deal(); }

  std::unique_ptr<TablePlay> play;
  int wonTime = 0;
};

// Whatever is pressed or touched once the win sequence runs, the deal is
// won once: the figures are those of a player who let the winning screen
// come and went to the menu from it, the offer never comes again, and no
// deal is left to continue (unless a new one was asked for).
TEST_F(Interruption, TheWinIsBookedOnceWhateverIsPressedDuringTheAnimation) {
  struct Case {
    const char* name;
    std::function<void(Interruption&)> during;  // pressed during the animation
    bool newDeal;
    bool animations = true;
  };
  const auto stockTaps = [](Interruption& t) {
    for (int tap = 0; tap < 3; ++tap) {
      ASSERT_EQ(t.play->tapStock(), std::nullopt);
      t.play->wait(100);
    }
  };
  const auto slotTaps = [](Interruption& t) {
    for (std::size_t tap = 0; tap < 5; ++tap) {
      t.play->tap(t.columnPlace(3 + tap % 3));
      t.play->wait(100);
    }
  };
  const Case cases[] = {
      {"taps on the stock place", stockTaps, false},
      {"taps on empty columns' places", slotTaps, false},
      {"taps on empty columns' places, animations off", slotTaps, false, false},
      {"taps on the stock place, animations off", stockTaps, false, false},
      {"a drag from an empty column's place",
       [](Interruption& t) {
         const platform::Point from = t.columnPlace(5);
         t.play->drag(from, {from.x + 40, from.y + 60});
         t.play->wait(100);
       },
       false},
      {"the window's new shape",
       [](Interruption& t) {
         t.play->headless().platform().resizeWindow(1200, 640);
         t.play->wait(300);
       },
       false},
      {"the settings, OK without a change",
       [](Interruption& t) {
         t.press("settings");
         t.press("ok");
       },
       false},
      {"the winning screen, then its menu button", [](Interruption&) {}, false},
      {"undo (refused)",
       [](Interruption& t) {
         EXPECT_NE(t.play->press("undo"), std::nullopt) << "no undo button while the cards fly";
         t.play->pressUndo();  // a touch where it was
       },
       false},
      {"the menu button", [](Interruption& t) { t.press("menu"); }, false},
      {"a new deal", [](Interruption& t) { t.press("restart"); }, true},
      {"the settings, whose new look rebuilds the menu",
       [](Interruption& t) {
         t.press("settings");
         t.tapInPopup("button_arrow_left");  // another card back or background
         t.press("ok");
         EXPECT_EQ(t.app().location, Location::mainMenu) << "the new look rebuilt the menu at once";
       },
       false},
  };
  std::optional<Booked> reference;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(nearlyWonKlondike(), kStartExperience, c.animations);
    winByTheOffer();
    play->wait(100);
    c.during(*this);
    EXPECT_FALSE(tool::findVisibleButton(app(), "yes")) << "no second offer";
    EXPECT_FALSE(tool::findVisibleButton(app(), "undo"));
    if (app().location == Location::winAnimation || app().location == Location::winningScreen) {
      play->wait(6000);
      ASSERT_EQ(app().location, Location::winningScreen);
      press("menu");
    } else if (c.newDeal) {
      ASSERT_EQ(app().location, Location::game);
      EXPECT_EQ(deal().currentScore, 0) << "a fresh deal";
      EXPECT_EQ(app().saved.gatheredData.games.at(GameId::klondikeMedium).games_played, 5);
      press("slide");
      press("menu");
    }
    settleOnTheMenu();
    EXPECT_EQ(deal().isEmpty(), !c.newDeal) << "a won deal is not left to continue";
    EXPECT_EQ(tool::findVisibleButton(app(), "continue").has_value(), c.newDeal);
    EXPECT_FALSE(app().layers.firecrackersGroup.alive()) << "the fireworks went with the winning screen";

    const Booked booked = bookedOf(app());
    if (!reference) {
      const double score = kStartScore + kCardsLeft * kLeftPoints;
      const double bonus = (score - wonTime) * 10;
      EXPECT_EQ(booked.expPoints, kStartExperience + kCardsLeft * kLeftExperience + static_cast<int>(bonus / 10));
      EXPECT_EQ(booked.allGamesWon, 1);
      EXPECT_EQ(booked.gamesWon, 1);
      EXPECT_EQ(booked.timePlayed, wonTime);
      EXPECT_EQ(booked.maxscore, score + bonus);
      EXPECT_TRUE(booked.stars[4]) << "the star of a won deal";
      reference = booked;
    }
    EXPECT_EQ(booked, *reference);
  }
}

// The window closed while the cards fly: the saves hold the win, booked as
// the winning screen would book it, and no deal to continue.
TEST_F(Interruption, ClosingDuringTheAnimationSavesTheWonDealAsWon) {
  start(nearlyWonKlondike(), kStartExperience);
  winByTheOffer();
  play->wait(100);
  closeGame(play->game());
  std::ifstream in(play->headless().documents() / "data.json");
  const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
  const double score = kStartScore + kCardsLeft * kLeftPoints;
  const int bonusExperience = static_cast<int>(score - wonTime);
  EXPECT_EQ(saved["gatheredData"]["expPoints"], kStartExperience + kCardsLeft * kLeftExperience + bonusExperience);
  EXPECT_EQ(saved["gatheredData"]["klondike_medium"]["games_won"], 1);
  EXPECT_EQ(saved["gatheredData"]["klondike_medium"]["total_time_played"], wonTime);
  EXPECT_FALSE(saved["currentTableConfiguration"].contains("gameName"));
}

// A player who has not rated is asked on leaving the winning screen, by the
// run's own prompt; its "maybe later" goes on to the menu and asks again
// another time.
TEST_F(Interruption, LeavingTheWinningScreenAsksAPlayerWhoHasNotRated) {
  nlohmann::json data = playerData(kStartExperience);
  data["didUserRate"] = false;
  startWith(nearlyWonKlondike(), std::move(data));
  winByTheOffer();
  leaveTheWinningScreen("menu");
  const auto menuShows = [this] {
    const std::vector<MenuCard>& cards = play->game().menu->optionButton;
    return !cards.empty() && cards.front().picture.alive();
  };
  ASSERT_TRUE(app().layers.rateUsGroup.alive()) << "the rate-us prompt";
  EXPECT_FALSE(menuShows()) << "the menu waits for the answer";
  tapInLayer(app().layers.rateUsGroup, "button_wide_red");
  settleOnTheMenu();
  EXPECT_TRUE(menuShows());
  EXPECT_FALSE(app().layers.rateUsGroup.alive());
  EXPECT_FALSE(app().saved.settings.didUserRate);
}

// A level crossed on the menu while the player goes straight into a deal
// from its popup: undos in the new deal never take back what the win
// booked, though the bar shows only the start of the new level.
TEST_F(Interruption, UndosAfterALevelCrossingStopAtWhatTheDealBeganWith) {
  const int level10 = experienceToReach(10);
  start(nearlyWonKlondike(), level10 - 200);  // level 9; the win crosses into 10
  winByTheOffer();
  press("menu");
  ASSERT_EQ(app().location, Location::mainMenu);
  for (int wait = 0; wait < 200 && !tool::findVisibleButton(app(), "ok"); ++wait) play->wait(100);
  ASSERT_EQ(app().menuView.expBar.shownLevel, 10) << "the level-up popup is open";
  press("ok");
  // While the opened game's padlock still shakes, the carousel is pulled
  // back to its start and the first game dealt.
  play->drag({100, 160}, {460, 160});
  const platform::DisplayObject klondike = play->game().menu->optionButton.front().picture;
  play->tap(klondike.localToContent({0, 0}));
  play->wait(500);
  ASSERT_EQ(app().location, Location::game);
  EXPECT_EQ(app().menuView.expBar.shownExpPoints, level10);

  const int dealt = app().saved.gatheredData.expPoints;
  ASSERT_GT(dealt, level10);
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(play->tapStock(), std::nullopt);
    play->wait(1200);
    ASSERT_EQ(play->press("undo"), std::nullopt) << round;
    play->wait(300);
  }
  EXPECT_EQ(app().saved.gatheredData.expPoints, dealt);
  EXPECT_EQ(getCurrentLevel(app().saved.gatheredData).level, 10);
}

// A deal of a locked game (dealt from a video) restarted in play: the
// locked popup, Back to the menu, and another game started from there books
// the deal's time once, however often the player goes round.
TEST_F(Interruption, ALockedGamesRestartBooksItsTimeOnce) {
  TableConfiguration yukon = tool::freshDeal(GameId::yukon, 3);
  yukon.currentTime = kStartTime;
  start(yukon, kStartExperience);  // level 5: yukon opens at 6
  const auto yukonTime = [this] { return app().saved.gatheredData.games.at(GameId::yukon).total_time_played; };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const int played = deal().currentTime;
    press("slide");
    press("restart");
    ASSERT_TRUE(tool::findVisibleButton(app(), "video")) << "the locked popup";
    EXPECT_EQ(yukonTime(), played);
    press("back");
    ASSERT_EQ(app().location, Location::mainMenu);
    EXPECT_EQ(yukonTime(), played);
    if (round == 0) {
      press("continue");  // back into the same deal
      ASSERT_EQ(deal().game, GameId::yukon);
      play->wait(3000);
    }
  }
  const int played = deal().currentTime;
  EXPECT_GT(played, kStartTime) << "time went on in the continued deal";
  const std::vector<MenuCard>& cards = play->game().menu->optionButton;
  ASSERT_EQ(cards[1].funct, "klondike_medium");
  play->tap(cards[1].picture.localToContent({0, 0}));
  play->wait(300);
  ASSERT_EQ(deal().game, GameId::klondikeMedium);
  EXPECT_EQ(yukonTime(), played);
  EXPECT_EQ(app().saved.gatheredData.allTimePlayed, played);
}

// What the save files hold of a deal and its win.
struct Progress {
  int expPoints = 0;
  int gamesWon = 0;
  int timePlayed = 0;
  double maxscore = 0;
  bool dealLeft = false;  // a deal to continue

  bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& p, std::ostream* os) {
  *os << "exp " << p.expPoints << ", won " << p.gamesWon << ", time " << p.timePlayed << ", best " << p.maxscore
      << (p.dealLeft ? ", a deal left" : ", no deal");
}

Progress progressOf(const SavedDocument& saved) {
  const GameStatistics& game = saved.gatheredData.games.at(GameId::klondikeMedium);
  return {saved.gatheredData.expPoints, game.games_won, game.total_time_played, game.maxscore,
          !saved.currentTableConfiguration.isEmpty()};
}

// What a kill at one instant leaves: the save files as they lie on disk, and
// what the next start loads from them.
struct LeftOnDisk {
  std::string when;
  nlohmann::json data;
  SavedDocument loaded;
};

LeftOnDisk leftByAKill(const std::filesystem::path& documents, const std::string& when, int step) {
  namespace fs = std::filesystem;
  const fs::path folder = documents / ("killed-" + std::to_string(step));
  fs::create_directories(folder);
  for (const char* name : {kSaveFileName, kAchievementsFileName}) {
    if (fs::exists(documents / name)) fs::copy_file(documents / name, folder / name, fs::copy_options::overwrite_existing);
  }
  LeftOnDisk left{when, {}, {}};
  std::ifstream in(folder / kSaveFileName);
  left.data = nlohmann::json::parse(in, nullptr, false);
  loadGame(left.loaded, folder, gameKnowledge());
  return left;
}

// A kill at any instant of the win leaves the deal as it was before the
// win sequence, or the whole win booked with no deal to continue; the
// next start from the first books the win once, as an undisturbed run does.
TEST_F(Interruption, AKillAtAnyInstantLeavesTheDealBeforeTheWinOrTheWholeWin) {
  start(nearlyWonKlondike(), kStartExperience);
  std::vector<LeftOnDisk> left;
  std::vector<bool> wonBy;  // the win is booked on disk at that instant
  const auto note = [&](const std::string& when, bool won) {
    left.push_back(leftByAKill(play->headless().documents(), when, static_cast<int>(left.size())));
    wonBy.push_back(won);
  };
  note("dealt", false);
  makeTheWinningMove();
  note("the winning card flies", false);
  play->wait(1200);
  note("the offer is open", false);
  wonTime = deal().currentTime;
  press("yes");
  note("Skip", true);
  for (int i = 1; i <= 4; ++i) {
    play->wait(100);
    note("Skip + " + std::to_string(i * 100 + 300) + " ms", true);
  }
  press("settings");
  press("ok");  // saves the settings during the animation
  note("the settings' OK during the animation", true);
  leaveTheWinningScreen("menu");
  note("the winning screen's menu button", true);
  settleOnTheMenu();
  note("the menu's awards", true);

  const Progress before{kStartExperience, 0, 0, 0, true};
  Progress won = progressOf(app().saved);
  ASSERT_EQ(won.gamesWon, 1);
  for (std::size_t i = 0; i < left.size(); ++i) {
    SCOPED_TRACE(left[i].when);
    EXPECT_EQ(progressOf(left[i].loaded), wonBy[i] ? won : before);
    if (!wonBy[i]) {
      const TableConfiguration& saved = left[i].loaded.currentTableConfiguration;
      EXPECT_FALSE(saved.askedToComplete);
      EXPECT_EQ(saved.currentScore, kStartScore) << "the cards left are not scored yet";
    }
  }

  // The next start after a kill with the offer open: the offer again, once.
  PlayOptions next;
  next.gameKey = "klondike_medium";
  next.data = left[2].data;
  next.resumeSavedDeal = true;
  play = std::make_unique<TablePlay>(next);
  ASSERT_TRUE(play->ready()) << play->problem();
  play->wait(300);
  press("yes");
  leaveTheWinningScreen("menu");
  settleOnTheMenu();
  EXPECT_EQ(progressOf(app().saved), won);
}

// No undo takes back experience the player had when the deal began, nor
// goes below the start of the level reached, whatever the menu's bar shows.
TEST_F(Interruption, UndosKeepTheExperienceTheDealBeganWithAndTheLevelReached) {
  struct Case {
    const char* name;
    int experience;  // at the start
    // Plays up to an undo; returns the experience no undo may go below.
    std::function<int(Interruption&)> reachTheUndos;
  };
  const auto restartFromTheWinningScreen = [](Interruption& t) {
    t.winByTheOffer();
    t.leaveTheWinningScreen("restart");
    EXPECT_EQ(t.app().location, Location::game);
    return t.app().saved.gatheredData.expPoints;
  };
  const Case cases[] = {
      {"the winning screen's Restart", kStartExperience, restartFromTheWinningScreen},
      {"the winning screen's Restart after a level crossing", experienceToReach(5) - 70, restartFromTheWinningScreen},
      {"a new deal from the menu while its bar still fills", experienceToReach(5) - 70,
       [](Interruption& t) {
         t.winByTheOffer();
         t.leaveTheWinningScreen("menu");
         t.play->wait(300);
         EXPECT_LT(t.app().menuView.expBar.shownExpPoints, t.app().saved.gatheredData.expPoints);
         const platform::DisplayObject klondike = t.play->game().menu->optionButton.front().picture;
         t.play->tap(klondike.localToContent({0, 0}));
         t.play->wait(500);
         EXPECT_EQ(t.app().location, Location::game);
         return t.app().saved.gatheredData.expPoints;
       }},
      {"a level reached by a move of the deal", experienceToReach(5) - 1,
       [](Interruption& t) {
         // The 5 of diamonds home: 2 experience, into level 5; the offer declined.
         t.press("slide");
         EXPECT_EQ(t.play->dragCard(testing::cardNamed("c5_D"), t.number("c5_D"), "base", 3), std::nullopt);
         t.play->wait(1200);
         t.press("no");
         EXPECT_EQ(t.app().saved.gatheredData.expPoints, experienceToReach(5) + 1);
         return experienceToReach(5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(nearlyWonKlondike(), c.experience);
    const int floor = c.reachTheUndos(*this);
    const int level = getCurrentLevel(app().saved.gatheredData).level;
    for (int round = 0; round < 3 && !HasFailure(); ++round) {
      if (!deal().pile.empty()) {
        ASSERT_EQ(play->tapStock(), std::nullopt);
        play->wait(1200);
      }
      if (tool::findVisibleButton(app(), "undo")) press("undo");
    }
    EXPECT_EQ(app().saved.gatheredData.expPoints, floor);
    EXPECT_EQ(getCurrentLevel(app().saved.gatheredData).level, level);
  }
}

// A popup the player opened while the winning card flies stays open; the
// offer comes once it is closed and the deal is on the table again.
TEST_F(Interruption, TheOfferWaitsForThePlayersPopupToClose) {
  struct Case {
    const char* name;
    GameId game;
    int experience;
    const char* opens;                              // pressed while the card flies
    const char* shows;                              // a button of the popup
    std::function<void(Interruption&)> closeAgain;  // back to the table
  };
  const Case cases[] = {
      {"the settings", GameId::klondikeMedium, kStartExperience, "settings", "ok",
       [](Interruption& t) { t.press("ok"); }},
      {"a locked game's popup from a restart", GameId::klondikeHard, 20, "restart", "video",
       [](Interruption& t) {
         t.press("back");
         t.settleOnTheMenu();
         EXPECT_FALSE(tool::findVisibleButton(t.app(), "yes")) << "no offer over the menu";
         t.press("continue");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(nearlyWonKlondike(c.game), c.experience);
    makeTheWinningMove();
    ASSERT_EQ(play->press(c.opens), std::nullopt);
    play->wait(1500);
    EXPECT_FALSE(tool::findVisibleButton(app(), "yes"));
    ASSERT_TRUE(tool::findVisibleButton(app(), c.shows)) << "the popup is still open";
    c.closeAgain(*this);
    play->wait(300);
    EXPECT_TRUE(tool::findVisibleButton(app(), "yes")) << "the offer once the popup closed";
    press("yes");
    leaveTheWinningScreen("menu");
    settleOnTheMenu();
    EXPECT_EQ(app().saved.gatheredData.allGamesWon, 1);
  }
}

// blackhole one card from its end: every card on the foundation but the 2
// of hearts, which goes on the ace of hearts on top. No offer in this game:
// the card's landing ends the deal.
TableConfiguration blackholeOneCardFromTheEnd() {
  TableConfiguration deal = tool::freshDeal(GameId::blackHole, 3);
  std::vector<CardRecord> cards;
  for (const CardRecord* card : cardsLyingOnTable(deal)) cards.push_back(*card);
  const auto take = [&cards](const char* name) {
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [name](const CardRecord& card) { return card.face == testing::cardNamed(name); });
    CardRecord card = *found;
    cards.erase(found);
    return card;
  };
  const CardRecord last = take("c2_H");
  const CardRecord top = take("cA_H");
  for (CardList& zone : deal.columns) zone.clear();
  deal.base[0].clear();
  for (CardRecord& card : cards) deal.base[0].push_back(testing::cardRecord(sol::cardName(card.face), true, card.number));
  deal.base[0].push_back(testing::cardRecord("cA_H", true, top.number));
  deal.columns[0].push_back(testing::cardRecord("c2_H", true, last.number));
  deal.currentTime = kStartTime;
  return deal;
}

// A game without the offer: the settings opened while its last card flies
// stay open, what is picked in them is kept, and the win sequence starts
// once they are closed, booked once.
TEST_F(Interruption, AWinWithoutOfferWaitsForThePlayersPopupToClose) {
  const TableConfiguration deal = blackholeOneCardFromTheEnd();
  start(deal, kStartExperience);
  const std::string back = app().saved.settings.cardReversePickedByUser;
  press("slide");
  const int number = deal.columns[0].front().number;
  ASSERT_EQ(play->dragCard(testing::cardNamed("c2_H"), number, "base", 1), std::nullopt);
  ASSERT_EQ(play->press("settings"), std::nullopt);
  play->wait(1500);
  EXPECT_EQ(app().location, Location::game) << "no win sequence behind the settings";
  ASSERT_TRUE(tool::findVisibleButton(app(), "ok")) << "the settings are still open";
  tapInPopup("button_arrow_left");
  press("ok");
  EXPECT_NE(app().saved.settings.cardReversePickedByUser, back) << "the picked card back is kept";
  EXPECT_NE(app().location, Location::game) << "the win sequence once the settings closed";
  leaveTheWinningScreen("menu");
  settleOnTheMenu();
  EXPECT_EQ(app().saved.gatheredData.games.at(GameId::blackHole).games_won, 1);
  EXPECT_EQ(app().saved.gatheredData.allGamesWon, 1);
  EXPECT_TRUE(this->deal().isEmpty());
}

// A tip that a redraw opens over a won table (the rules at a game's first
// deal, the card-size question after five wins) comes first; the offer the
// same redraw finds due waits behind it and opens once it is answered.
TEST_F(Interruption, TheOfferWaitsBehindATipOfTheSameRedraw) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> due;  // what makes the tip due
    int time;                                   // of the deal
    const char* answer;                         // the tip's button
  };
  const Case cases[] = {
      {"the rules of a game's first deal",
       [](nlohmann::json& data) { data["gatheredData"]["klondike_medium"]["games_played"] = 1; }, 0, "ok"},
      {"the card-size question after five wins",
       [](nlohmann::json& data) {
         // Five wins of as many deals, so the totals agree.
         data["gatheredData"]["allGamesWon"] = 5;
         data["gatheredData"]["allGamesPlayed"] = 5;
         data.erase("visibilityTut");
       },
       kStartTime, "no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableConfiguration won = nearlyWonKlondike();
    won.columns[1].push_back(won.columns[0].back());  // the winning move made
    won.columns[0].pop_back();
    won.currentTime = c.time;
    PlayOptions options;
    options.gameKey = gameKey(*won.game);
    options.deal = won;
    options.data = playerData(kStartExperience);
    c.due(*options.data);
    play = std::make_unique<TablePlay>(options);
    ASSERT_TRUE(play->ready()) << play->problem();
    play->wait(300);
    ASSERT_TRUE(tool::findVisibleButton(app(), c.answer)) << "the tip";
    press(c.answer);
    play->wait(300);
    ASSERT_TRUE(tool::findVisibleButton(app(), "yes")) << "the offer once the tip is answered";
    press("yes");
    EXPECT_EQ(app().location, Location::winAnimation);
    leaveTheWinningScreen("menu");
    settleOnTheMenu();
    EXPECT_EQ(app().saved.gatheredData.games.at(GameId::klondikeMedium).games_won, 1);
  }
}

// A tip that falls due while the player's popup is open (the card-size
// question, at the landing of the first move after 15 s of the sixth deal)
// waits for a later redraw: the player's settings stay, with what was
// picked in them, and the tip and the offer follow them.
TEST_F(Interruption, ATipDueAtALandingWaitsBehindThePlayersPopup) {
  TableConfiguration nearlyWon = nearlyWonKlondike();
  nearlyWon.currentTime = 10;
  PlayOptions options;
  options.gameKey = gameKey(*nearlyWon.game);
  options.deal = nearlyWon;
  options.data = playerData(kStartExperience);
  (*options.data)["gatheredData"]["allGamesWon"] = 5;
  (*options.data)["gatheredData"]["allGamesPlayed"] = 5;
  options.data->erase("visibilityTut");
  play = std::make_unique<TablePlay>(options);
  ASSERT_TRUE(play->ready()) << play->problem();
  play->wait(7000);  // past the tip's 15 s, with no redraw since
  const std::string back = app().saved.settings.cardReversePickedByUser;
  makeTheWinningMove();
  ASSERT_EQ(play->press("settings"), std::nullopt);
  play->wait(1500);
  ASSERT_TRUE(tool::findVisibleButton(app(), "ok")) << "the settings are still open";
  tapInPopup("button_arrow_left");
  press("ok");
  EXPECT_NE(app().saved.settings.cardReversePickedByUser, back) << "the picked card back is kept";
  play->wait(300);
  // The new card back redraws the table: the question now, the offer behind it.
  press("no");
  EXPECT_TRUE(app().saved.settings.visibilityTut.value_or(false)) << "the card-size question was asked";
  EXPECT_EQ(app().saved.settings.cardSize, "large");
  EXPECT_FALSE(deal().askedToComplete);
  play->wait(300);
  press("yes");
  EXPECT_EQ(app().location, Location::winAnimation) << "the offer came after it";
}

// The window closed while the cards fly after a win that reaches a level:
// the next start announces the level with its popup, as an undisturbed run
// does on its menu.
TEST_F(Interruption, ALevelReachedByAWinClosedInFlightIsAnnouncedAtTheNextStart) {
  start(nearlyWonKlondike(), experienceToReach(5) - 70);
  winByTheOffer();
  play->wait(100);
  closeGame(play->game());

  platform::headless::HeadlessOptions options;
  options.language = "en";
  options.resources = SOLITAIRE_RESOURCE_DIR;
  platform::headless::Headless next(options);
  for (const char* name : {kSaveFileName, kAchievementsFileName}) {
    std::filesystem::copy_file(play->headless().documents() / name, next.documents() / name);
  }
  std::unique_ptr<Game> game = startGame(next.platform());
  next.advanceMs(kChainMs * 2);
  ASSERT_EQ(game->app->location, Location::mainMenu);
  EXPECT_TRUE(tool::findVisibleButton(*game->app, "ok")) << "the level-up popup is open";
  EXPECT_EQ(game->app->menuView.expBar.shownLevel, 5);
  EXPECT_EQ(game->app->saved.gatheredData.shownLevel, 5);
}

// tournament at its offer: the Ace foundations full, the King foundations
// down to the 2s, the four Aces left alone in the first columns.
TableConfiguration wonTournament() {
  TableConfiguration deal = tool::freshDeal(GameId::tournament, 5);
  std::map<std::string, std::vector<int>> numbers;
  for (const CardRecord* card : cardsLyingOnTable(deal)) numbers[sol::cardName(card->face)].push_back(card->number);
  const auto card = [&numbers](int value, char suit) {
    std::vector<int>& left = numbers.at(cardName(value, suit));
    const int number = left.back();
    left.pop_back();
    return testing::cardRecord(cardName(value, suit), true, number);
  };
  for (CardList& zone : deal.columns) zone.clear();
  for (CardList& zone : deal.base) zone.clear();
  for (CardList& zone : deal.emptyCell) zone.clear();
  deal.pile.clear();
  const char suits[] = {'S', 'H', 'D', 'W'};
  for (std::size_t s = 0; s < 4; ++s) {
    for (int value = 1; value <= 13; ++value) deal.base[s].push_back(card(value, suits[s]));
    for (int value = 13; value >= 2; --value) deal.base[4 + s].push_back(card(value, suits[s]));
    deal.columns[s].push_back(card(1, suits[s]));
  }
  deal.currentTime = kStartTime;
  return deal;
}

// Won tournament: touches on its stock place during the win animation
// gather nothing back, so no redeal can win it again.
TEST_F(Interruption, AWonTournamentGathersNothingBackIntoItsStock) {
  start(wonTournament(), kStartExperience);
  play->wait(300);
  press("yes");
  ASSERT_EQ(app().location, Location::winAnimation);
  const int booked = app().saved.gatheredData.expPoints;
  for (int tap = 0; tap < 3; ++tap) {
    ASSERT_EQ(play->tapStock(), std::nullopt);
    play->wait(100);
  }
  EXPECT_TRUE(deal().isEmpty()) << "nothing gathered, nothing to deal";
  EXPECT_FALSE(tool::findVisibleButton(app(), "yes"));
  leaveTheWinningScreen("menu");
  settleOnTheMenu();
  EXPECT_EQ(app().saved.gatheredData.games.at(GameId::tournament).games_won, 1);
  EXPECT_EQ(app().saved.gatheredData.allGamesWon, 1);
  EXPECT_EQ(app().saved.gatheredData.expPoints, booked);
}

}  // namespace
}  // namespace sol
