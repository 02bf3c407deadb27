#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "progression/bonus/calculate_score.h"
#include "table/games/game_scoring.h"
#include "table/games/games.h"
#include "app/state/quiet_hooks.h"

namespace sol {
namespace {

// 1: ten times what the points beat the seconds by; 2 and 3: a share of the
// points (a quarter, a twentieth) plus 25 for every second left of 600.
struct BonusRow {
  const char* game;
  int family;
  int divisor;
  int ceiling;
};

const BonusRow kRows[] = {
    {"klondike_medium", 1, 10, 670}, {"spider_1suit", 2, 40, 383},
    {"freecell_2suits", 1, 10, 468}, {"klondike_hard", 1, 10, 670},
    {"alaska", 1, 10, 562},          {"acme", 1, 10, 625},
    {"spider_2suit", 2, 40, 448},    {"yukon", 1, 10, 562},
    {"allinrow", 1, 10, 468},        {"acme_2", 1, 10, 571},
    {"blackhole", 1, 10, 459},       {"stonewall", 1, 10, 549},
    {"flowergarden", 1, 10, 468},    {"tournament", 1, 10, 364},
    {"fourteenout", 1, 10, 468},     {"ants", 1, 10, 432},
    {"spiderette", 3, 30, 469},      {"fourtyandeight", 1, 30, 362},
    {"spider_4suit", 2, 40, 565},    {"congress", 1, 20, 468},
    {"aceofhearts", 1, 10, 520},     {"canister", 1, 10, 520},
    {"penguin", 1, 10, 490},         {"unlimited", 1, 20, 450},
    {"checker", 2, 40, 537},         {"greatpyramid", 1, 10, 520},
    {"bigforty", 1, 10, 520},        {"blockade", 1, 20, 468},
    {"captivequeens", 1, 10, 520},   {"carpet", 1, 10, 520},
    {"road", 1, 10, 670},            {"montana", 1, 10, 670},
};

// Points and seconds of one won deal, with the bonus each family gives it.
struct Deal {
  const char* label;
  double score;
  int seconds;
  double bonus[3];  // families 1, 2, 3
};

const Deal kDeals[] = {
    // Every family differs, and every divisor stays under every ceiling.
    {"modest", 202, 100, {1020, 12550.5, 12510.1}},
    // Far above every ceiling.
    {"huge", 100000, 0, {1000000, 40000, 20000}},
    // Past the time budget, points under the seconds: nothing.
    {"slow", 80, 700, {0, 0, 0}},
};

TEST(BonusPerGame, EachGameHasItsFamilyDivisorAndCeiling) {
  for (const BonusRow& row : kRows) {
    for (const Deal& d : kDeals) {
      SCOPED_TRACE(std::string(row.game) + " " + d.label);
      SavedDocument saved;
      saved.currentTableConfiguration.game = gameFromKey(row.game);
      saved.currentTableConfiguration.currentScore = d.score;
      saved.currentTableConfiguration.currentTime = d.seconds;
      const double bonus = d.bonus[row.family - 1];
      const int experience =
          std::min(static_cast<int>(std::floor(bonus / row.divisor)), row.ceiling);
      const GameId game = *gameFromKey(row.game);
      const WinResult result = calculateScore(saved, game, gameDefinition(game).bonus);
      EXPECT_EQ(result.score, d.score);
      EXPECT_EQ(result.playtime, d.seconds);
      EXPECT_NEAR(result.bonusscore, bonus, 1e-9);
      EXPECT_EQ(result.bonusexperience, experience);
      EXPECT_NEAR(saved.gatheredData.games[*gameFromKey(row.game)].maxscore, d.score + bonus, 1e-9);
    }
  }
}

}  // namespace
}  // namespace sol
