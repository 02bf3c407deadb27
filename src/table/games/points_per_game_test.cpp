/*
 * Books each scored event once per game and compares the change in points and experience with a
 * table of expected values. The lookup runs through addScore, so the rows tested are those of the
 * real definitions.
 */
#include <gtest/gtest.h>

#include <string>

#include "table/games/game_scoring.h"
#include "progression/points/points_table_test_support.h"

namespace sol {
namespace {

constexpr int kStartExperience = 100;

// The sink is built from the three members above it and must stay declared after them, since
// members are initialised in that order.
struct PointsPerGame : ::testing::Test {
  TableConfiguration deal;
  int experience = kStartExperience;
  int shownExperience = 0;
  RecordScoreSink sink{deal, experience, shownExperience};

  // Books one event in a fresh deal of the game; returns what it changed.
  testing::Worth book(std::string_view game, std::string_view event) {
    // Clearing the deal and experience keeps events from adding up. For fourteenout's 20-point
    // entry the score ends at 20 and experience at 104, giving {20, 4}. A key that names no game
    // books nothing.
    deal = {};
    deal.game = gameFromKey(game);
    experience = kStartExperience;
    addScore(deal, sink, event);
    return {static_cast<int>(deal.currentScore), experience - kStartExperience};
  }
};

TEST_F(PointsPerGame, EveryEventOfEveryGameIsWorthItsEntry) {
  for (const testing::GameWorth& row : testing::kWorthPerGame) {
    for (std::size_t i = 0; i < testing::kScoredEvents.size(); ++i) {
      const std::string_view event = testing::kScoredEvents[i];
      SCOPED_TRACE(std::string(row.game) + " " + std::string(event));
      // An event without an entry is expected to change nothing.
      const testing::Worth expected = row.events[i].value_or(testing::Worth{});
      const testing::Worth booked = book(row.game, event);
      EXPECT_EQ(booked.points, expected.points);
      EXPECT_EQ(booked.experience, expected.experience);
    }
    const testing::Worth king = book(row.game, "king_moved");
    EXPECT_EQ(king.points, 0) << row.game;
    EXPECT_EQ(king.experience, 0) << row.game;
  }
}

}  // namespace
}  // namespace sol
