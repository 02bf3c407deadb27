// The thresholds of the progression met in the running game, played by
// touches: a won deal whose best score or experience lands on a star's,
// an achievement's or a level's mark or one point short of it, booked by
// the winning screen and awarded on the menu; and the undo's cost and floor
// through the table's undo button.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/player_data_test_support.h"
#include "progression/levels/levels.h"
#include "records/card_name_test_support.h"
#include "screens/menu/main_menu.h"
#include "solitaire-tool/fresh_deal.h"
#include "solitaire-tool/table_play.h"

namespace sol {
namespace {

using tool::PlayOptions;
using tool::TablePlay;

constexpr double kChainMs = 30'000;  // the winning screen, then the menu's stars, bar and notices

// klondike_medium with every card on its foundation but the king of clubs,
// alone in the first column: the completion offer comes at once, and its
// Skip scores that king (10 points, 2 experience) before the win.
TableConfiguration oneKingLeft(double points, int seconds) {
  TableConfiguration deal = tool::freshDeal(GameId::klondikeMedium, 7);
  std::vector<CardRecord> cards;
  for (const CardRecord* card : cardsLyingOnTable(deal)) cards.push_back(*card);
  for (CardList& zone : deal.columns) zone.clear();
  for (CardList& zone : deal.base) zone.clear();
  for (CardList& zone : deal.pileshow) zone.clear();
  deal.pile.clear();
  const char suits[] = {'S', 'H', 'D', 'W'};
  static const char* const kValues[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (std::size_t b = 0; b < 4; ++b) {
    for (const char* value : kValues) {
      const Card face = testing::cardNamed(std::string("c") + value + "_" + suits[b]);
      for (CardRecord card : cards) {
        if (card.face != face) continue;
        card.revealed = true;
        (b == 3 && std::string(value) == "K" ? deal.columns[0] : deal.base[b]).push_back(card);
      }
    }
  }
  deal.currentScore = points;
  deal.currentTime = seconds;
  return deal;
}

constexpr int kKingPoints = 10;
constexpr int kKingExperience = 2;
// So slow a deal earns no end-of-deal bonus: the best score is the points.
constexpr int kSlowDealSeconds = 20'000;

// The running game with one deal on the table, for a player at this
// experience.
std::unique_ptr<TablePlay> playing(const TableConfiguration& deal, int experience) {
  PlayOptions options;
  options.gameKey = gameKey(*deal.game);
  options.deal = deal;
  options.data = testing::playerData(experience);
  auto play = std::make_unique<TablePlay>(options);
  EXPECT_TRUE(play->ready()) << play->problem();
  return play;
}

// Skip on the offer, the winning screen's menu button, and the menu's
// award chain run out.
void winAndGoToTheMenu(TablePlay& play) {
  play.wait(500);
  ASSERT_EQ(play.press("yes"), std::nullopt) << "the completion offer";
  play.wait(6000);
  ASSERT_EQ(play.app().location, Location::winningScreen);
  ASSERT_EQ(play.press("menu"), std::nullopt);
  ASSERT_EQ(play.app().location, Location::mainMenu);
  play.wait(kChainMs);
}

const GameStatistics& klondikeOf(TablePlay& play) {
  return play.app().saved.gatheredData.games.at(GameId::klondikeMedium);
}

// klondike_medium's reference score is 8,195: star 3 at 0.3 of it (2,458.5,
// so 2,459 in whole points), star 1 at 0.6 (4,917), the best-score
// achievement at 0.7 (5,736.5, so 5,737).
TEST(WonDealThresholds, ABestScoreOnAStarsMarkEarnsItOnTheMenuAndOnePointLessDoesNot) {
  struct Case {
    int best;
    bool star3;
    bool star1;
    bool highScoreAchievement;
  };
  for (const Case c : {Case{2458, false, false, false}, Case{2459, true, false, false}, Case{4916, true, false, false},
                       Case{4917, true, true, false}, Case{5736, true, true, false}, Case{5737, true, true, true}}) {
    SCOPED_TRACE("best score " + std::to_string(c.best));
    const auto play = playing(oneKingLeft(c.best - kKingPoints, kSlowDealSeconds), 2000);
    winAndGoToTheMenu(*play);
    const GameStatistics& klondike = klondikeOf(*play);
    ASSERT_EQ(klondike.maxscore, c.best);
    EXPECT_EQ(klondike.stars[2], c.star3);
    EXPECT_EQ(klondike.stars[0], c.star1);
    EXPECT_TRUE(klondike.stars[4]) << "a won deal";
    EXPECT_EQ(play->app().saved.achievData.at("achievement_5_1").unlocked, c.highScoreAchievement);
  }
}

// Level 9 starts at 6,400 experience, and with it the third level
// achievement: a win that brings the player there reaches both on the
// menu, one that stops a point short neither.
TEST(WonDealThresholds, AWinOnALevelsMarkReachesItAndItsAchievementAndOnePointShortDoesNot) {
  for (const int reached : {6399, 6400}) {
    SCOPED_TRACE("experience " + std::to_string(reached));
    const auto play = playing(oneKingLeft(0, kSlowDealSeconds), reached - kKingExperience);
    winAndGoToTheMenu(*play);
    App& app = play->app();
    ASSERT_EQ(app.saved.gatheredData.expPoints, reached);
    const bool reachesLevel9 = reached == 6400;
    EXPECT_EQ(getCurrentLevel(app.saved.gatheredData).level, reachesLevel9 ? 9 : 8);
    if (reachesLevel9) {
      ASSERT_EQ(play->press("ok"), std::nullopt) << "the level-up popup";
      play->wait(3000);  // the opened game's padlock falls
    }
    EXPECT_EQ(app.menuView.expBar.shownLevel, reachesLevel9 ? 9 : 8) << "the bar shows the level";
    const std::vector<MenuCard>& cards = play->game().menu->optionButton;
    const auto blackhole =
        std::find_if(cards.begin(), cards.end(), [](const MenuCard& card) { return card.funct == "blackhole"; });
    ASSERT_NE(blackhole, cards.end());
    EXPECT_EQ(blackhole->isUnlocked, reachesLevel9) << "the game level 9 opens";
    EXPECT_EQ(app.saved.achievData.at("achievement_4_3").unlocked, reachesLevel9);
    EXPECT_TRUE(app.saved.achievData.at("achievement_4_2").unlocked) << "level 5, long passed";
  }
}

// An undo costs 10 experience, and never takes the player below what they
// had when the deal began, which is also what the menu's bar showed last.
TEST(UndoThresholds, AnUndoCostsTenExperienceDownToWhatThePlayerHadAtTheDealsStart) {
  constexpr int kAtTheStart = 2000;  // level 5, well above its start (1,400)
  struct Case {
    int earned;  // in the deal, before the undo
    int left;    // after it
  };
  for (const Case c : {Case{11, 1}, Case{10, 0}, Case{9, 0}, Case{5, 0}, Case{30, 20}}) {
    SCOPED_TRACE("earned " + std::to_string(c.earned));
    const auto started = playing(tool::freshDeal(GameId::klondikeMedium, 3), kAtTheStart);
    TablePlay& play = *started;
    ASSERT_EQ(play.app().menuView.expBar.shownExpPoints, kAtTheStart) << "the bar starts at the stored experience";
    ASSERT_EQ(play.tapStock(), std::nullopt);  // a step to take back; it scores nothing
    play.wait(1200);
    ASSERT_EQ(play.app().saved.gatheredData.expPoints, kAtTheStart);
    play.app().saved.gatheredData.expPoints = kAtTheStart + c.earned;  // as the deal's moves would have earned
    ASSERT_EQ(play.press("undo"), std::nullopt);
    play.wait(300);
    EXPECT_EQ(play.app().saved.gatheredData.expPoints, kAtTheStart + c.left);
  }
}

}  // namespace
}  // namespace sol
