#include "progression/bonus/calculate_score.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sol {
namespace {

// How a game turns points and time into its bonus.
enum class BonusFamily {
  pointsLessTime,  // (S - T) x 10
  spider,          // S / 4 + time left x 25
  spiderette,      // S / 20 + time left x 25
};

struct BonusRow {
  std::string_view game;
  BonusFamily family;
  int divisor;  // bonus per point of bonus experience
  int ceiling;  // most bonus experience one win earns
};

constexpr double kBonusSeconds = 600;

using enum BonusFamily;
constexpr std::array<BonusRow, 32> kBonusRows{{
    {"klondike_medium", pointsLessTime, 10, 670}, {"spider_1suit", spider, 40, 383},
    {"freecell_2suits", pointsLessTime, 10, 468}, {"klondike_hard", pointsLessTime, 10, 670},
    {"alaska", pointsLessTime, 10, 562},          {"acme", pointsLessTime, 10, 625},
    {"spider_2suit", spider, 40, 448},            {"yukon", pointsLessTime, 10, 562},
    {"allinrow", pointsLessTime, 10, 468},        {"acme_2", pointsLessTime, 10, 571},
    {"blackhole", pointsLessTime, 10, 459},       {"stonewall", pointsLessTime, 10, 549},
    {"flowergarden", pointsLessTime, 10, 468},    {"tournament", pointsLessTime, 10, 364},
    {"fourteenout", pointsLessTime, 10, 468},     {"ants", pointsLessTime, 10, 432},
    {"spiderette", spiderette, 30, 469},          {"fourtyandeight", pointsLessTime, 30, 362},
    {"spider_4suit", spider, 40, 565},            {"congress", pointsLessTime, 20, 468},
    {"aceofhearts", pointsLessTime, 10, 520},     {"canister", pointsLessTime, 10, 520},
    {"penguin", pointsLessTime, 10, 490},         {"unlimited", pointsLessTime, 20, 450},
    {"checker", spider, 40, 537},                 {"greatpyramid", pointsLessTime, 10, 520},
    {"bigforty", pointsLessTime, 10, 520},        {"blockade", pointsLessTime, 20, 468},
    {"captivequeens", pointsLessTime, 10, 520},   {"carpet", pointsLessTime, 10, 520},
    {"road", pointsLessTime, 10, 670},            {"montana", pointsLessTime, 10, 670},
}};

const BonusRow* findBonusRow(std::string_view game) {
  const auto row = std::ranges::find(kBonusRows, game, &BonusRow::game);
  return row == kBonusRows.end() ? nullptr : &*row;
}

double endOfDealBonus(BonusFamily family, double score, int seconds) {
  const double timeLeftBonus = (kBonusSeconds - seconds) * 25;
  switch (family) {
    case pointsLessTime:
      return std::max(0.0, (score - seconds) * 10);
    case spider:
      return std::max(0.0, score / 4 + timeLeftBonus);
    case spiderette:
      return std::max(0.0, score / 20 + timeLeftBonus);
  }
  return 0;
}

}  // namespace

WinResult calculateScore(App& app, std::string_view game) {
  const BonusRow* row = findBonusRow(game);
  if (row == nullptr) return {};
  const TableConfiguration& deal = app.currentTableConfiguration;
  WinResult result;
  result.score = deal.currentScore;
  result.playtime = deal.currentTime;
  result.bonusscore = endOfDealBonus(row->family, result.score, result.playtime);
  const double experience = std::floor(result.bonusscore / row->divisor);
  result.bonusexperience = static_cast<int>(std::min(experience, static_cast<double>(row->ceiling)));
  double& best = app.gatheredData.games[std::string(game)].maxscore;
  best = std::max(best, result.score + result.bonusscore);
  return result;
}

}  // namespace sol
