// Every range of a loaded value, at its edge and one past it: the edge is
// taken as saved and without a report, the value one past it is not taken
// and is reported.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "records/records_json.h"
#include "records/save_document.h"
#include "records/value_ranges.h"

namespace sol {
namespace {

using nlohmann::json;

// A reference top score of 1000, 52 cards a deal, at most 100 bonus
// experience a win, 50,000 experience from play and 30 levels.
const StatisticsLimits kLimits{[](GameId) { return std::optional<GameLimits>({1000, 52, 100}); }, 50'000,
                               30};

// One game that has been played `played` times and won `won` times, with
// totals that agree.
json statisticsWith(int played, int won) {
  Statistics statistics;
  statistics.games[GameId::yukon] = {played, won, 0, 0, {}};
  statistics.allGamesPlayed = played;
  statistics.allGamesWon = won;
  // 52 is the cards per deal in kLimits, so 5 deals give 260. A total below the games' sum would
  // itself be reported and hide what a case tests.
  statistics.allCardsDealt = played * 52;
  return statistics;
}

// One limit as two values for the same field: edge must be taken, past must be refused. The path
// is a JSON pointer, used both to put the value into the document and to find it in the result.
struct Range {
  const char* what;
  // For the statistics, the document before the change; it must load without a report, or the edge
  // case fails for another reason.
  json base;
  const char* path;
  json edge;
  json past;
};

// Several limits hang on the base. Ten wins allow 50,000 + 10 * 100 = 51,000 experience; with
// 10,000,000 wins the same sum is 1,000,050,000, so kMostExperience is the limit that applies.
// Five deals of 52 cards need at least 260 cards dealt.
const Range kStatisticsRanges[] = {
    {"deals, most", statisticsWith(0, 0), "/allGamesPlayed", kMostDeals, kMostDeals + 1},
    {"deals, least", statisticsWith(0, 0), "/allGamesPlayed", 0, -1},
    {"deals below the games' sum", statisticsWith(5, 0), "/allGamesPlayed", 5, 4},
    {"wins, most", statisticsWith(kMostDeals, 0), "/allGamesWon", kMostDeals, kMostDeals + 1},
    {"wins above the deals", statisticsWith(5, 0), "/allGamesWon", 5, 6},
    {"wins below the games' sum", statisticsWith(5, 3), "/allGamesWon", 3, 2},
    {"seconds, most", statisticsWith(0, 0), "/allTimePlayed", kMostSeconds, std::int64_t{kMostSeconds} + 1},
    {"seconds below the games' sum", [] { json s = statisticsWith(1, 0); s["yukon"]["total_time_played"] = 90; return s; }(),
     "/allTimePlayed", 90, 89},
    {"cards, most", statisticsWith(0, 0), "/allCardsDealt", kMostCardsDealt, std::int64_t{kMostCardsDealt} + 1},
    {"cards below the games' deals", statisticsWith(5, 0), "/allCardsDealt", 5 * 52, 5 * 52 - 1},
    {"experience, least", statisticsWith(0, 0), "/expPoints", 0, -1},
    {"experience of play alone", statisticsWith(0, 0), "/expPoints", 50'000, 50'001},
    {"experience with ten wins", statisticsWith(10, 10), "/expPoints", 51'000, 51'001},
    {"experience, most", statisticsWith(kMostDeals, kMostDeals), "/expPoints", kMostExperience,
     std::int64_t{kMostExperience} + 1},
    {"a game's deals, most", statisticsWith(kMostDeals, 0), "/yukon/games_played", kMostDeals, kMostDeals + 1},
    {"a game's deals, least", statisticsWith(0, 0), "/yukon/games_played", 0, -1},
    {"a game's wins, most", statisticsWith(kMostDeals, kMostDeals), "/yukon/games_won", kMostDeals, kMostDeals + 1},
    {"a game's wins above its deals", statisticsWith(4, 4), "/yukon/games_won", 4, 5},
    {"a game's seconds, most",
     [] { json s = statisticsWith(1, 0); s["allTimePlayed"] = kMostSeconds; return s; }(),
     "/yukon/total_time_played", kMostSeconds, std::int64_t{kMostSeconds} + 1},
    {"a best score, most", statisticsWith(1, 1), "/yukon/maxscore", kMostBestScore, kMostBestScore + 1},
    {"a best score, least", statisticsWith(1, 1), "/yukon/maxscore", 0, -0.5},
    {"a best score without a win", statisticsWith(1, 0), "/yukon/maxscore", 0, 0.5},
};

TEST(ValueRanges, EachStatisticIsTakenAtItsEdgeAndNotOnePast) {
  for (const Range& range : kStatisticsRanges) {
    for (const bool atEdge : {true, false}) {
      SCOPED_TRACE(std::string(range.what) + (atEdge ? ", at the edge" : ", one past"));
      json document = range.base;
      const json::json_pointer path(range.path);
      document[path] = atEdge ? range.edge : range.past;
      Statistics live;
      live.games[GameId::yukon] = {};
      Problems problems;
      applySavedStatistics(document, live, kLimits, problems);
      // Writing live back to JSON lets one pointer reach any field of the table. JSON numbers
      // compare by value, so a saved 0 equals a maxscore of 0.0.
      const json read = json(live)[path];
      if (atEdge) {
        EXPECT_EQ(read, range.edge);
        EXPECT_TRUE(problems.empty()) << problems.front();
      } else {
        // Pins only that the value was refused, not what stands in its place.
        EXPECT_NE(read, range.past);
        EXPECT_FALSE(problems.empty());
      }
    }
  }
}

// Two records around one star's condition, under the reference score of 1000 in kLimits: star 1
// turns at 600 points, star 3 at 300, star 2 at ten wins, star 4 at the first deal and star 5 at
// the first win.
struct StarEdge {
  int star;
  GameStatistics earned;  // just enough for the star
  GameStatistics short_;  // one short of it
};

// The saved flag is true in both runs; what differs is whether the numbers beside it bear it out,
// so a kept flag and a dropped one are both seen.
TEST(ValueRanges, ASavedStarIsKeptJustWhereItsConditionHolds) {
  const StarEdge edges[] = {
      {1, {1, 1, 0, 600, {}}, {1, 1, 0, 599.5, {}}},
      {2, {10, 10, 0, 0, {}}, {10, 9, 0, 0, {}}},
      {3, {1, 1, 0, 300, {}}, {1, 1, 0, 299.5, {}}},
      {4, {1, 0, 0, 0, {}}, {0, 0, 0, 0, {}}},
      {5, {1, 1, 0, 0, {}}, {1, 0, 0, 0, {}}},
  };
  for (const StarEdge& edge : edges) {
    for (const bool earned : {true, false}) {
      SCOPED_TRACE("star " + std::to_string(edge.star) + (earned ? ", earned" : ", one short"));
      GameStatistics game = earned ? edge.earned : edge.short_;
      // Star numbers start at 1 and the array at 0: star 5 is stars[4].
      game.stars[static_cast<std::size_t>(edge.star - 1)] = true;
      // The totals come from the same counts as the game's record, so they add no problem of their
      // own.
      json document = statisticsWith(game.games_played, game.games_won);
      document["yukon"] = game;
      Statistics live;
      live.games[GameId::yukon] = {};
      Problems problems;
      applySavedStatistics(document, live, kLimits, problems);
      EXPECT_EQ(live.games[GameId::yukon].stars[static_cast<std::size_t>(edge.star - 1)], earned);
      // Earned star 2 also meets the conditions of stars 4 and 5, whose flags are false in the
      // file; that must not be reported.
      EXPECT_EQ(problems.empty(), earned);
    }
  }
}

// A saved deal's fields over a template that allows two redeals.
const Range kDealRanges[] = {
    {"redeals left, most", {}, "/pilecyclesleft", 2, 3},
    {"redeals left, least", {}, "/pilecyclesleft", 0, -1},
    {"a deal's score, most", {}, "/currentScore", kMostScore, kMostScore + 1},
    {"a deal's score, least", {}, "/currentScore", -kMostScore, -kMostScore - 1},
    {"a deal's seconds, most", {}, "/currentTime", kMostSeconds, std::int64_t{kMostSeconds} + 1},
    {"a deal's seconds, least", {}, "/currentTime", 0, -1},
    {"seconds booked, most", {}, "/bookedTime", 95, 96},  // no more than were played
};

TEST(ValueRanges, EachDealFieldIsTakenAtItsEdgeAndNotOnePast) {
  TableConfiguration deal;
  deal.game = GameId::yukon;
  // Sets the upper limit for the bookedTime row: 95 seconds booked pass, 96 do not.
  deal.currentTime = 95;
  TableConfiguration blank;
  blank.game = GameId::yukon;
  // The redeal limit comes from this template, not from the saved deal, which has 0 left.
  blank.pilecyclesleft = 2;
  for (const Range& range : kDealRanges) {
    for (const bool atEdge : {true, false}) {
      SCOPED_TRACE(std::string(range.what) + (atEdge ? ", at the edge" : ", one past"));
      json saved = deal;
      const json::json_pointer path(range.path);
      saved[path] = atEdge ? range.edge : range.past;
      Problems problems;
      const auto back = decodeTableConfiguration(saved, blank, problems);
      // A field past its range costs only that field: the deal must still come back.
      ASSERT_TRUE(back);
      const json read = json(*back)[path];
      if (atEdge) {
        EXPECT_EQ(read, range.edge);
        EXPECT_TRUE(problems.empty()) << problems.front();
      } else {
        EXPECT_NE(read, range.past);
      }
    }
  }
}

// Unlike the fields above, a card number out of range costs the whole deal: with number 0 nothing
// comes back.
TEST(ValueRanges, ACardNumberStartsAtOne) {
  TableConfiguration deal;
  deal.game = GameId::yukon;
  for (const int number : {1, 0}) {
    json saved = deal;
    const json card = {{"name", "cA_S"}, {"revealed", false}, {"number", number}};
    saved["pile"] = json::array();
    saved["pile"].push_back(card);
    Problems problems;
    EXPECT_EQ(decodeTableConfiguration(saved, TableConfiguration{}, problems).has_value(), number == 1);
  }
}

// The step is changed in a document encoded from start, so it is the one difference to the live
// records. The first achievement takes -5 and 5 and refuses -6 and 6; the second, whose last field
// is unset, is tried only at its lower limit, -15 against -16.
TEST(ValueRanges, AnAchievementStepLiesBetweenMinusItsTotalAndItsSteps) {
  const AchievementRecords start{{"achievement_1_1", {false, false, 0, 5, 5}},
                                 {"achievement_3_1", {false, false, 0, 15, std::nullopt}}};
  struct Step {
    const char* id;
    int step;
    bool taken;
  };
  const Step steps[] = {{"achievement_1_1", 5, true},   {"achievement_1_1", 6, false},
                        {"achievement_1_1", -5, true},  {"achievement_1_1", -6, false},
                        {"achievement_3_1", -15, true}, {"achievement_3_1", -16, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.id) + " " + std::to_string(s.step));
    json document = encodeGCDataDocument(start);
    document["achievData"][s.id]["currentStep"] = s.step;
    AchievementRecords live = start;
    Problems problems;
    applyGCDataDocument(document, live, problems);
    EXPECT_EQ(live.at(s.id).currentStep == s.step, s.taken);
    EXPECT_EQ(problems.empty(), s.taken);
  }
}

}  // namespace
}  // namespace sol
