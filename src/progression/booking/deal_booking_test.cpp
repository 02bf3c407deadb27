/*
 * Books one prepared deal as won, won without a bonus, and abandoned, then compares the player's
 * records in memory with what a fresh load reads from the folder. The fixture only fills memory
 * and saves nothing, so whatever a test finds on disk was put there by the booking itself.
 */
#include "progression/booking/deal_booking.h"

#include <gtest/gtest.h>

#include "app/boot/test_app_support.h"
#include "app/persistence/game_knowledge.h"
#include "app/persistence/save_and_load.h"
#include "app/state/app_state.h"

namespace sol {
namespace {

// Ten bonus points make one point of experience, with at most 300 for a win.
constexpr BonusRow kPointsLessTime{BonusFamily::pointsLessTime, 10, 300};

class DealBookingTest : public ::testing::Test {
 protected:
  // Starts from a deal of 500 points and 250 seconds, already counted as played, with 1000
  // experience, so that each booking shows up as a difference from these values.
  DealBookingTest() {
    TableConfiguration& deal = app.saved.currentTableConfiguration;
    deal.game = GameId::klondikeHard;
    deal.currentScore = 500;
    deal.currentTime = 250;
    app.saved.gatheredData.expPoints = 1000;
    app.saved.gatheredData.allGamesPlayed = 1;
    app.saved.gatheredData.games[GameId::klondikeHard].games_played = 1;
  }

  // What the next start reads from the folder.
  SavedDocument savedOnDisk() {
    // Loads into a new document; with no save in the folder its figures stay at zero.
    SavedDocument read;
    loadGame(read, app.documentsFolder, knowingNoGameRules());
    return read;
  }

  testing::ShellTestApp t;
  App& app = *t.app;
};

TEST_F(DealBookingTest, AWonDealIsBookedWholeClosedAndSavedInOneWrite) {
  const BookedDeal booked = bookFinishedDeal(booksOf(app), {GameId::klondikeHard, DealEnd::won, &kPointsLessTime});
  // (500 - 250) x 10 = 2500 bonus, 250 bonus experience (under the ceiling).
  EXPECT_EQ(booked.game, GameId::klondikeHard);
  EXPECT_EQ(booked.figures, (WinResult{500, 250, 2500, 250}));
  // Runs the same checks on memory and on disk, which proves that the one write came after every
  // change.
  for (const SavedDocument& saved : {app.saved, savedOnDisk()}) {
    const Statistics& statistics = saved.gatheredData;
    const GameStatistics& game = statistics.games.at(GameId::klondikeHard);
    EXPECT_EQ(statistics.allGamesWon, 1);
    EXPECT_EQ(game.games_won, 1);
    // The best score includes the bonus: 500 + 2500.
    EXPECT_EQ(game.maxscore, 3000);
    EXPECT_EQ(statistics.expPoints, 1250);
    EXPECT_EQ(statistics.allTimePlayed, 250);
    EXPECT_EQ(game.total_time_played, 250);
    EXPECT_TRUE(saved.currentTableConfiguration.isEmpty());  // nothing left to continue or book again
  }
}

TEST_F(DealBookingTest, AWonDealWithoutABonusScoresNothingButCountsTheWin) {
  const BookedDeal booked = bookFinishedDeal(booksOf(app), {GameId::klondikeHard, DealEnd::won, nullptr});
  EXPECT_EQ(booked.figures, WinResult{});
  EXPECT_EQ(app.saved.gatheredData.allGamesWon, 1);
  // The win is counted, but without a bonus row there is no experience to add to the 1000.
  EXPECT_EQ(app.saved.gatheredData.expPoints, 1000);
}

TEST_F(DealBookingTest, AnAbandonedDealBooksItsTimeOnlyAndIsNotSaved) {
  const BookedDeal booked = bookFinishedDeal(booksOf(app), {GameId::klondikeHard, DealEnd::abandoned});
  EXPECT_EQ(booked.figures, WinResult{});
  const Statistics& statistics = app.saved.gatheredData;
  EXPECT_EQ(statistics.allTimePlayed, 250);
  EXPECT_EQ(statistics.games.at(GameId::klondikeHard).total_time_played, 250);
  EXPECT_EQ(statistics.allGamesWon, 0);
  EXPECT_EQ(statistics.expPoints, 1000);
  EXPECT_EQ(app.saved.currentTableConfiguration.game, GameId::klondikeHard);  // the caller replaces it
  EXPECT_EQ(savedOnDisk().gatheredData.allTimePlayed, 0);  // the next redraw or the close saves
  // Booked once: a second booking of the same deal adds no time.
  bookFinishedDeal(booksOf(app), {GameId::klondikeHard, DealEnd::abandoned});
  // Still 250 and not 500, though the deal was never cleared: time already booked is not taken
  // again.
  EXPECT_EQ(statistics.allTimePlayed, 250);
}

}  // namespace
}  // namespace sol
