/*
 * Checks the page texts against a shell app with English texts, then the formatting and page
 * arithmetic without any app. The fixture tests write figures straight into the saved statistics
 * and compare the whole list of values, so a line added, dropped or moved in the page code shows
 * up here.
 */
#include "screens/statistics/stats_page.h"

#include <gtest/gtest.h>

#include "app/boot/test_app_support.h"
#include "app/state/app_state.h"
#include "registry/games_catalogue.h"
#include "app/text/text_functions.h"
#include "app/texts/localization_loader.h"

namespace sol {
namespace {

class StatsPage : public ::testing::Test {
 protected:
  StatsPage() {
    // Supplies the real time formatter, which expected values such as 01:35 rely on.
    t.hooks.returnFormattedTime = [](int seconds) { return returnFormattedTime(seconds); };
    app.locs = loadLocalization(SOLITAIRE_RESOURCE_DIR, Language::English);
  }

  // Must stay declared before app, which is a reference taken from it during construction.
  testing::ShellTestApp t;
  App& app = *t.app;
};

TEST_F(StatsPage, AFreshRecordShowsNoughtsAndNoGames) {
  const StatsLines lines = statsPageLines(app, 1);
  // Shortened to 10 like the titles on the page, so the comparison holds however long the symbol's
  // text is.
  const std::string none = shortenString(app.locs.displayString("TXT_NONE_SYMBOL"), 10);
  EXPECT_EQ(lines.values, (std::vector<std::string>{"0", "0", "00:00", "0", "0%", "00:00", none, none}));
  EXPECT_EQ(lines.labels.front(), app.locs.displayString("TXT_STATS_POINT_1"));
  EXPECT_EQ(lines.labels.back(), app.locs.displayString("TXT_STATS_POINT_8"));
}

TEST_F(StatsPage, AGamePageShowsItsOwnFiguresAndTheTimePerWin) {
  GameStatistics& yukon = app.saved.gatheredData.games[GameId::yukon];
  yukon.games_played = 3;
  yukon.games_won = 1;
  yukon.total_time_played = 95;
  yukon.maxscore = 812.5;
  // Page 9 shows Yukon. One win in 95 seconds gives 01:35 per win, the same as the total time, and
  // 1 of 3 games gives 33.3%.
  const StatsLines lines = statsPageLines(app, 9);
  EXPECT_EQ(lines.values, (std::vector<std::string>{"3", "1", "01:35", "812.5", "33.3%", "01:35"}));
  EXPECT_EQ(lines.labels[3], app.locs.displayString("TXT_STATS_POINT_9"));
}

TEST_F(StatsPage, WithoutAWinTheMostWonLineNamesTheFavourite) {
  // Games are played but none is won, the case in which the page repeats the favourite. Values 6
  // and 7 are the favourite and the most won game.
  app.saved.gatheredData.allGamesPlayed = 2;
  app.saved.gatheredData.games[GameId::yukon].games_played = 2;
  const StatsLines lines = statsPageLines(app, 1);
  const std::string favourite = shortenString(app.locs.displayString("TXT_CAPITAL_YUKON_SHORT"), 10);
  EXPECT_EQ(lines.values[6], favourite);
  EXPECT_EQ(lines.values[7], favourite);
}

TEST(StatsFormat, WinRateToOneDecimalHalvesUp) {
  struct Case {
    int won, played;
    const char* shown;
  };
  // 2 of 3 rounds 666.7 tenths up to 667, and 0 of 0 exercises the divisor's lower limit of 1.
  for (const Case c : {Case{1, 3, "33.3%"}, Case{2, 3, "66.7%"}, Case{1, 2, "50%"}, Case{0, 0, "0%"},
                       Case{1, 8, "12.5%"}, Case{1, 1, "100%"}}) {
    EXPECT_EQ(formatWinRate(c.won, c.played), c.shown) << c.won << "/" << c.played;
  }
}

TEST(StatsFormat, ScoresKeepOnlyARealFraction) {
  EXPECT_EQ(formatScore(0), "0");
  EXPECT_EQ(formatScore(4917), "4917");
  EXPECT_EQ(formatScore(812.5), "812.5");
  // The largest doubles still come out whole, digit for digit.
  const std::string huge = formatScore(1e308);
  // 1e308 has 309 digits before the dot, which must fit the conversion buffer and keep their
  // trailing zeros.
  EXPECT_EQ(huge.size(), 309u);
  EXPECT_EQ(huge.find_first_not_of("0123456789"), std::string::npos);
}

TEST(StatsFormat, PageTitlesAndWrapping) {
  EXPECT_EQ(statsPageTitleKey(1), "TXT_STATS_GENERAL");
  EXPECT_EQ(statsPageTitleKey(2), "TXT_STATS_KLONDIKE_MEDIUM_COMB");
  EXPECT_EQ(statsPageTitleKey(33), "TXT_STATS_MONTANA_COMB");
  // Ties the last page to the last game key, so page order and key order have to change together.
  EXPECT_EQ(statsPageTitleKey(kStatsPages), "TXT_STATS_" + upperKey(gameKeys.back()) + "_COMB");
  EXPECT_EQ(kStatsPages, 1 + gameCount) << "the general page, then one page per game";
  EXPECT_EQ(nextStatsPage(kStatsPages), 1);
  EXPECT_EQ(previousStatsPage(1), kStatsPages);
}

}  // namespace
}  // namespace sol
