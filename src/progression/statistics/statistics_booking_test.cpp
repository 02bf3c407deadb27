/*
 * Checks the booking of deals and the choice of the leading games. The booking tests set the clock
 * of the deal in play, call onCompleteGameAddValue and look at both the overall totals and the
 * game's own record, since one call has to change the two alike.
 */
#include "progression/statistics/statistics_booking.h"

#include <gtest/gtest.h>

#include "app/state/quiet_hooks.h"
#include "records/value_ranges.h"

namespace sol {
namespace {

// GoogleTest builds a new fixture for each test, so no test sees the bookings of another.
struct Booking : ::testing::Test {
  SavedDocument saved;
};

TEST_F(Booking, AWonDealBooksTheWinExperienceAndTime) {
  saved.gatheredData.expPoints = 51700;
  saved.currentTableConfiguration.currentTime = 250;
  onCompleteGameAddValue(saved, GameId::klondikeHard, true, 300);
  const auto& stats = saved.gatheredData;
  EXPECT_EQ(stats.allGamesWon, 1);
  EXPECT_EQ(stats.games.at(GameId::klondikeHard).games_won, 1);
  EXPECT_EQ(stats.expPoints, 52000);  // no ceiling for bonus experience
  EXPECT_EQ(stats.allTimePlayed, 250);
  EXPECT_EQ(stats.games.at(GameId::klondikeHard).total_time_played, 250);
  // Booking a win does not count the deal as played, so this stays 0.
  EXPECT_EQ(stats.games.at(GameId::klondikeHard).games_played, 0);
}

TEST_F(Booking, AnAbandonedDealBooksOnlyItsTime) {
  saved.currentTableConfiguration.currentTime = 95;
  onCompleteGameAddValue(saved, GameId::yukon, false, 0);
  EXPECT_EQ(saved.gatheredData.allTimePlayed, 95);
  EXPECT_EQ(saved.gatheredData.games.at(GameId::yukon).total_time_played, 95);
  EXPECT_EQ(saved.gatheredData.allGamesWon, 0);
  // A new document starts with 1 point, and the 0 booked above leaves it there.
  EXPECT_EQ(saved.gatheredData.expPoints, 1);
}

// A locked game's deal is booked by its restart and may be continued; a
// later booking adds only the seconds played since.
TEST_F(Booking, ADealBookedBeforeAddsOnlyTheSecondsPlayedSince) {
  TableConfiguration& deal = saved.currentTableConfiguration;
  deal.currentTime = 101;
  onCompleteGameAddValue(saved, GameId::yukon, false, 0);
  // The clock has not moved since the first call, so 101 - 101 adds no seconds, and nullopt skips
  // the experience.
  onCompleteGameAddValue(saved, GameId::yukon, false, std::nullopt);
  EXPECT_EQ(saved.gatheredData.games.at(GameId::yukon).total_time_played, 101);
  EXPECT_EQ(deal.bookedTime, 101);
  deal.currentTime = 131;
  // Adds 131 - 101 = 30 seconds; booking the whole clock again would give 232 instead of 131.
  onCompleteGameAddValue(saved, GameId::yukon, true, 5);
  EXPECT_EQ(saved.gatheredData.allTimePlayed, 131);
  EXPECT_EQ(saved.gatheredData.games.at(GameId::yukon).total_time_played, 131);
  EXPECT_EQ(saved.gatheredData.games.at(GameId::yukon).games_won, 1);
}

TEST_F(Booking, TotalsAtTheirLimitStayThereInsteadOfWrapping) {
  Statistics& stats = saved.gatheredData;
  stats.expPoints = kMostExperience - 100;
  stats.allGamesWon = kMostDeals;
  stats.allTimePlayed = kMostSeconds - 10;
  stats.games[GameId::yukon].games_won = kMostDeals;
  // The overall time has room for only 10 more seconds, while the game's own time starts at 0 and
  // reaches the limit exactly.
  saved.currentTableConfiguration.currentTime = kMostSeconds;
  // The 670 points would pass the experience limit by 570.
  onCompleteGameAddValue(saved, GameId::yukon, true, 670);
  EXPECT_EQ(stats.expPoints, kMostExperience);
  EXPECT_EQ(stats.allGamesWon, kMostDeals);
  EXPECT_EQ(stats.games.at(GameId::yukon).games_won, kMostDeals);
  EXPECT_EQ(stats.allTimePlayed, kMostSeconds);
  EXPECT_EQ(stats.games.at(GameId::yukon).total_time_played, kMostSeconds);
}


TEST_F(Booking, FavouriteAndMostWonGame) {
  auto& games = saved.gatheredData.games;
  auto result = returnFavouriteAndWinningGame(saved.gatheredData);
  EXPECT_EQ(result.favfunct, "-");
  EXPECT_EQ(result.favid, "TXT_NONE_SYMBOL");
  EXPECT_EQ(result.winfunct, "-");
  EXPECT_EQ(result.winid, "TXT_NONE_SYMBOL");

  // One deal and no win: the favourite is named while the winner keeps its start value.
  games[GameId::alaska].games_played = 1;
  result = returnFavouriteAndWinningGame(saved.gatheredData);
  EXPECT_EQ(result.favfunct, "alaska");
  EXPECT_EQ(result.favid, "TXT_CAPITAL_ALASKA_SHORT");
  EXPECT_EQ(result.winfunct, "-");

  // A tie leaves the title with the game met first in menu order.
  games[GameId::montana].games_played = 1;
  // Alaska and montana now tie at one deal, montana and spider1Suit at two wins. The results below
  // hold only while alaska and spider1Suit both come before montana in the visiting order.
  games[GameId::montana].games_won = 2;
  games[GameId::spider1Suit].games_won = 2;
  result = returnFavouriteAndWinningGame(saved.gatheredData);
  EXPECT_EQ(result.favfunct, "alaska");
  EXPECT_EQ(result.winfunct, "spider_1suit");
  EXPECT_EQ(result.winid, "TXT_CAPITAL_SPIDER_1SUIT_SHORT");
}

}  // namespace
}  // namespace sol
