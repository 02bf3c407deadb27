/*
 * Opens the winning screen on a test table and checks the booking, the count-up, the buttons and
 * the fireworks. The fixture's win() sets a score and time on a fresh deal and calls
 * showWinningScreen directly, so the booking happens there and no leftover cards change the score.
 * Button tests tap real positions on the popup and read the logged hook calls or the resulting
 * state. The count-up tests mostly step plain WinResult values, with neither popup nor clock.
 */
#include "screens/winning/winning_screen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/text/text_functions.h"
#include "screens/winning/fireworks.h"
#include "progression/stars/award_fakes_test_support.h"
#include "screens/winning/win_sequence_test_support.h"
#include "table/view/table_test_support.h"

namespace sol {
namespace {

struct WinningScreen : ::testing::Test {
  testing::TableTestApp t;
  testing::AwardHookFakes awards{t.hookCalls};
  testing::AwardFakeLinks awardLinks{awards};
  std::shared_ptr<WinSequence> shared = std::make_shared<WinSequence>(t.engine, awardLinks);
  WinSequence& sequence = *shared;
  App& app = *t.app;

  WinningScreen() {
    testing::connectWinSequence(t, sequence);
    // Uses the real time formatting, so the value column can be compared as complete text.
    t.hooks.returnFormattedTime = [](int seconds) { return returnFormattedTime(seconds); };
  }

  void win(const char* game, double score, int seconds) {
    t.dealAndDraw(game);
    app.saved.currentTableConfiguration.currentScore = score;
    app.saved.currentTableConfiguration.currentTime = seconds;
    // Stands in for a running animation; closedGame is what decides whether showWinningScreen
    // books the deal.
    app.location = Location::winAnimation;
    // Cleared after dealing, so called() finds just what the winning screen and later steps
    // trigger.
    t.hookCalls.clear();
    showWinningScreen(sequence);
  }

  // Finds a button by its sprite sequence among the popup layer's direct children; an empty object
  // means there is none.
  platform::DisplayObject button(const char* sequenceName) {
    const platform::DisplayObject& layer = app.layers.popupsOverlayGroup;
    for (int i = 0; i < layer.numChildren(); ++i) {
      if (layer.child(i).sequence() == sequenceName) return layer.child(i);
    }
    return {};
  }
  void press(const char* sequenceName) {
    const platform::Rect box = button(sequenceName).contentBounds();
    // A failed ASSERT leaves just this helper, not the calling test, which goes on without the
    // tap.
    ASSERT_FALSE(box.empty()) << sequenceName;
    t.run.tap(box.x + box.width / 2, box.y + box.height / 2);
  }
  bool called(const std::string& call) const {
    return std::ranges::find(t.hookCalls, call) != t.hookCalls.end();
  }
};

TEST_F(WinningScreen, BooksTheWinClearsTheDealAndSaves) {
  // The bonus of 50 experience takes this to 51799.
  app.saved.gatheredData.expPoints = 51749;
  win("klondike_hard", 300, 250);
  const GameStatistics& record = app.saved.gatheredData.games[GameId::klondikeHard];
  EXPECT_EQ(app.location, Location::winningScreen);
  EXPECT_EQ(sequence.winTargetResult, (WinResult{300, 250, 500, 50}));
  EXPECT_EQ(record.games_won, 1);
  EXPECT_EQ(app.saved.gatheredData.allGamesWon, 1);
  EXPECT_EQ(record.total_time_played, 250);
  EXPECT_EQ(app.saved.gatheredData.allTimePlayed, 250);
  // The best score includes the bonus: 300 + 500.
  EXPECT_DOUBLE_EQ(record.maxscore, 800);
  EXPECT_EQ(app.saved.gatheredData.expPoints, 51799) << "bonus experience passes the play ceiling";
  EXPECT_TRUE(app.saved.currentTableConfiguration.isEmpty());
  EXPECT_TRUE(called("playSound game_won"));

  // Parses the written file, so a booking that stayed in memory would fail here.
  const auto saved = nlohmann::json::parse(t.savedFile());
  EXPECT_FALSE(saved["currentTableConfiguration"].contains("gameName"));
  EXPECT_EQ(saved["gatheredData"]["klondike_hard"]["games_won"], 1);
  EXPECT_EQ(saved["gatheredData"]["expPoints"], 51799);
  // The screen opens with zero figures; with no play time shown yet, the full 600 seconds are
  // left, hence 10:00.
  EXPECT_EQ(sequence.winValuesText.text(), "0\n00:00\n10:00\n0\n\n0\n\n0");
}

TEST_F(WinningScreen, FiguresCountUpInPacedSteps) {
  const WinResult target{1000, 300, 7000, 670};
  WinResult shown;
  std::vector<int> times;
  for (int step = 1; step <= 40; ++step) {
    advanceShownResult(shown, target);
    // The 5 percent minimum gives 50 a step, so the score arrives at step 20 and has to hold for
    // the other 20.
    EXPECT_DOUBLE_EQ(shown.score, std::min(50 * step, 1000));
    EXPECT_DOUBLE_EQ(shown.bonusscore, 175 * step);
    // 2.5 percent of 670 is 16.75, rounded to 17; 39 steps make 663 and the last one adds the
    // remaining 7.
    EXPECT_EQ(shown.bonusexperience, step < 40 ? 17 * step : 670) << step;
    times.push_back(shown.playtime);
  }
  // Each step takes a fifth of the gap, rounded: 60 of 300, 48 of 240, 38 of 192, 31 of 154 and 25
  // of 123.
  EXPECT_EQ(std::vector<int>(times.begin(), times.begin() + 5), (std::vector<int>{60, 108, 146, 177, 202}));
  EXPECT_EQ(times[23], 300);
  // Near the end the minimum of 1 second takes over, so step 23 shows 299 and step 24 arrives.
  EXPECT_EQ(times[22], 299);
  EXPECT_EQ(shown, target);
}

TEST_F(WinningScreen, EdgeFiguresArriveAndStay) {
  struct Case {
    WinResult target;
    WinResult arrived;
    int steps;
  };
  const Case cases[] = {
      {{-75, 20, 0, 0}, {-75, 20, 0, 0}, 20},              // a negative score shows at once
      {{4162, 600, 1040.5, 26}, {4162, 600, 1041, 26}, 60},  // the half rounds up
      {{8, 5, 15, 3}, {8, 5, 15, 3}, 30},                  // small figures still arrive
  };
  for (const Case& c : cases) {
    WinResult shown;
    advanceShownResult(shown, c.target);
    // Looks at the first step alone: a negative score must be there at once, while other scores
    // pass this check.
    EXPECT_TRUE(c.target.score >= 0 || shown.score == c.target.score);
    // Starts at 1 because one step is already made. The counts exceed what the figures need, so a
    // figure that moved on after arriving would show.
    for (int i = 1; i < c.steps; ++i) advanceShownResult(shown, c.target);
    EXPECT_EQ(shown, c.arrived) << c.target.bonusscore;
  }
}

TEST_F(WinningScreen, TheTickStepWritesTheValueColumn) {
  win("klondike_medium", 1000, 700);
  // Goes through the scene's hook, as the tick does, and not straight to the function.
  app.scene.winCountUpStep();
  // One step gives 5 percent of 1000 = 50 points and a fifth of 700 s = 140 s, or 02:20, leaving
  // 460 s, or 07:40; the total is 50 + 75.
  EXPECT_EQ(sequence.winValuesText.text(), "50\n02:20\n07:40\n75\n\n125\n\n8");
  // 700 seconds exceed the bonus time, so the time left stays at 00:00; the total of -3 and 0.5
  // keeps its fraction.
  EXPECT_EQ(winValueColumn(app.texts, {-3, 700, 0.5, 0}), "-3\n11:40\n00:00\n0.5\n\n-2.5\n\n0");
}

TEST_F(WinningScreen, ButtonsHandToTheRatePromptUntilTheUserRated) {
  win("klondike_medium", 500, 100);
  press("button_wide_green");
  EXPECT_TRUE(called("showRateUsPopup reshuffle klondike_medium"));
  // The popup is already gone when the prompt has taken over.
  EXPECT_FALSE(app.layers.popupsOverlayGroup.alive());
  EXPECT_EQ(app.location, Location::mainMenu);

  win("yukon", 500, 100);
  press("button_wide_red");
  EXPECT_TRUE(called("showRateUsPopup backtomain"));
}

TEST_F(WinningScreen, RestartDealsTheSameGameAndMenuOpensAfterAMoment) {
  // Skips the prompt, so the buttons act directly.
  app.saved.settings.didUserRate = true;
  win("yukon", 500, 100);
  // Read after the win, so that the restart alone accounts for the extra game played.
  const int played = app.saved.gatheredData.games[GameId::yukon].games_played;
  press("button_wide_green");
  EXPECT_EQ(app.saved.currentTableConfiguration.game, GameId::yukon);
  EXPECT_EQ(app.saved.gatheredData.games[GameId::yukon].games_played, played + 1);
  EXPECT_EQ(app.location, Location::game);

  int menus = 0;
  // Replaces the fixture's hook, so here opening the menu is just counted.
  t.hooks.showOptions = [&menus] { ++menus; };
  win("yukon", 500, 100);
  press("button_wide_red");
  EXPECT_EQ(menus, 0);
  EXPECT_EQ(app.location, Location::mainMenu);
  // Passes the 10 ms delay before the menu opens.
  t.run.advanceMs(50);
  EXPECT_EQ(menus, 1);
}

TEST_F(WinningScreen, FireworksBurstBesideThePopupAndPruneSpentBursts) {
  win("klondike_medium", 500, 100);
  t.hookCalls.clear();
  fireworksRound(sequence);
  ASSERT_EQ(sequence.fireworkBursts.size(), 5u);
  EXPECT_EQ(app.layers.firecrackersGroup.numChildren(), 1 + 5 * 20) << "the backdrop and the particles";
  for (const auto& burst : sequence.fireworkBursts) {
    ASSERT_EQ(burst.size(), 20u);
    const double x = burst.front().x();
    // The bursts stay in two bands that mirror each other on a 480-wide layout, leaving the middle
    // to the popup.
    EXPECT_TRUE((x >= 24 && x <= 144) || (x >= 336 && x <= 456)) << x;
  }
  // Four more rounds of five make 25: the round that finds 20 bursts still adds its five.
  for (int round = 0; round < 4; ++round) fireworksRound(sequence);
  EXPECT_EQ(sequence.fireworkBursts.size(), 25u);
  fireworksRound(sequence);
  EXPECT_EQ(sequence.fireworkBursts.size(), 25u) << "no new bursts over 20";
  t.run.advanceMs(600);
  // One cracker sound for each burst, played after a delay and not within the round itself.
  EXPECT_EQ(std::ranges::count(t.hookCalls, std::string("playSound cracker")), 25);
  t.run.advanceMs(2000);
  // The round that prunes the 25 spent bursts adds none; the next one starts again with five.
  fireworksRound(sequence);
  EXPECT_TRUE(sequence.fireworkBursts.empty()) << "the spent bursts left";
  EXPECT_EQ(app.layers.firecrackersGroup.numChildren(), 1);
  fireworksRound(sequence);
  EXPECT_EQ(sequence.fireworkBursts.size(), 5u);
}

}  // namespace
}  // namespace sol
