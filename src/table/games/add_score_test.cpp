/*
 * Books named scoring events through addScore and checks the points and experience that come out,
 * down to unknown events, unknown games and a table with no deal. The Fixture tests let a
 * RecordScoreSink write into the fixture's own table and experience, then read those members back.
 * The last test swaps in a sink that just lists its calls, which shows what addScore hands over
 * and in what order.
 */
#include "table/games/game_scoring.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

namespace sol {
namespace {

struct Fixture : ::testing::Test {
  TableConfiguration table;
  int experience = 100;
  int shownExperience = 0;
  // Built from the three members above, so it must stay declared after them: members are
  // initialised in declaration order.
  RecordScoreSink sink{table, experience, shownExperience};

  // Assigns into the existing members, so the sink goes on writing to the same objects. Clearing
  // the table first puts the score back to zero, which lets one test run many games without
  // carrying points over.
  void deal(const char* game, int startExperience = 100) {
    table = {};
    table.game = gameFromKey(game);
    experience = startExperience;
  }
  void book(std::string_view event) { addScore(table, sink, event); }
};

using AddScore = Fixture;

TEST_F(AddScore, BooksPointsAndExperiencePerGameAndEvent) {
  struct Case {
    const char* game;
    const char* event;
    double points;
    int experience;
  };
  // Points and experience are separate amounts: a finished run in spider_2suit is worth 780 points
  // but 8 experience, and checker's added_to_tableau gives 10 points and no experience.
  const Case cases[] = {
      {"klondike_medium", "table_card_revealed", 5, 1},
      {"klondike_medium", "added_to_tableau", 10, 2},
      {"freecell_2suits", "card_moved", -1, 0},
      {"checker", "added_to_tableau", 10, 0},
      {"fourtyandeight", "adding_card_foundation", 10, 1},
      {"spider_1suit", "added_to_tableau", 10, 2},
      {"spider_4suit", "added_to_tableau", 0, 0},
      {"spiderette", "added_to_tableau", 0, 0},
      {"spider_1suit", "adding_stack_foundation", 520, 5},
      {"spiderette", "adding_stack_foundation", 520, 5},
      {"spider_2suit", "adding_stack_foundation", 780, 8},
      {"checker", "adding_stack_foundation", 780, 8},
      {"spider_4suit", "adding_stack_foundation", 960, 9},
      {"greatpyramid", "adding_card_foundation", 20, 4},
      {"yukon", "card_moved", 0, 0},
      {"freecell_2suits", "king_moved", 0, 0},
      {"montana", "table_card_revealed", 0, 0},
      {"montana", "adding_card_foundation", 0, 0},
      {"klondike_medium", "no_such_event", 0, 0},
      {"no_such_game", "adding_card_foundation", 0, 0},
  };
  for (const auto& c : cases) {
    deal(c.game);
    book(c.event);
    EXPECT_EQ(table.currentScore, c.points) << c.game << " " << c.event;
    EXPECT_EQ(experience, 100 + c.experience) << c.game << " " << c.event;
  }
}

TEST_F(AddScore, ScoreMayFallBelowZero) {
  deal("freecell_2suits");
  book("card_moved");
  book("card_moved");
  EXPECT_EQ(table.currentScore, -2);
}

TEST_F(AddScore, NoDealScoresNothing) {
  // No deal() call comes first, so the table has no game; isEmpty below checks that the booking
  // also left the record untouched.
  experience = 5;
  book("adding_card_foundation");
  EXPECT_EQ(experience, 5);
  EXPECT_TRUE(table.isEmpty());
}

TEST_F(AddScore, ExperienceStopsAtTheCeiling) {
  // One less than the sum of the level sizes, so experience at the ceiling stops just short of
  // completing the last level.
  const int ceiling = std::accumulate(expLevels.begin(), expLevels.end(), 0) - 1;
  EXPECT_EQ(experienceCeiling(), ceiling);
  // The run is worth 8 experience and just 4 fit below the ceiling, so the first booking is cut to
  // 4 and the second adds nothing.
  deal("spider_2suit", ceiling - 4);
  book("adding_stack_foundation");
  EXPECT_EQ(experience, ceiling);
  book("adding_stack_foundation");
  EXPECT_EQ(experience, ceiling);
  // Experience that already lies above the ceiling is kept, not pulled down to it, and the 10
  // points are still booked.
  deal("klondike_medium", ceiling + 251);
  book("adding_card_foundation");
  EXPECT_EQ(experience, ceiling + 251);
  EXPECT_EQ(table.currentScore, 10);
}

// A sink that notes what it is handed, in order.
struct RecordingSink final : ScoreSink {
  std::vector<std::pair<char, int>> calls;  // 'p' points, 'e' experience, 'u' undo cost
  void addDealPoints(int points) override { calls.emplace_back('p', points); }
  void addExperience(int amount) override { calls.emplace_back('e', amount); }
  void takeUndoExperience(int cost) override { calls.emplace_back('u', cost); }
};

TEST(AddScoreSink, HandsOnlyTheEventsWorthToTheSink) {
  TableConfiguration deal;
  deal.game = GameId::klondikeMedium;
  RecordingSink sink;
  addScore(deal, sink, "added_to_tableau");
  // An unknown event and a table without a game must make no call at all, not calls with zero, or
  // the list below would grow longer.
  addScore(deal, sink, "no_such_event");
  addScore(TableConfiguration{}, sink, "added_to_tableau");
  const std::vector<std::pair<char, int>> expected{{'p', 10}, {'e', 2}};
  EXPECT_EQ(sink.calls, expected);
  // The score stays at 0 because this sink stores nothing: addScore leaves the writing of points
  // to the sink.
  EXPECT_EQ(deal.currentScore, 0);
}

}  // namespace
}  // namespace sol
