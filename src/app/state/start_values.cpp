/*
 * Both start records are built by walking a constant table, the game catalogue or the achievement
 * rows below, and adding one entry per row to a fresh value.
 */
#include "app/state/start_values.h"

#include <array>
#include <string_view>

#include "registry/games_catalogue.h"

namespace sol {
namespace {

struct AchievementStart {
  std::string_view id;
  int maxSteps;
  std::optional<int> total;
};

// Where a family has five steps, total is the running sum of maxSteps: 5, then 5 + 15 = 20, then
// 20 + 25 = 45. A change to one step therefore shifts the totals after it. The families with a
// single step have no total.
constexpr std::array<AchievementStart, 17> kAchievementStarts{{
    {"achievement_1_1", 5, 5},     {"achievement_1_2", 15, 20},   {"achievement_1_3", 25, 45},
    {"achievement_1_4", 40, 85},   {"achievement_1_5", 50, 135},  {"achievement_2_1", 10, 10},
    {"achievement_2_2", 20, 30},   {"achievement_2_3", 30, 60},   {"achievement_2_4", 40, 100},
    {"achievement_2_5", 50, 150},  {"achievement_3_1", 15, std::nullopt},
    {"achievement_4_1", 2, 2},     {"achievement_4_2", 3, 5},     {"achievement_4_3", 4, 9},
    {"achievement_4_4", 5, 14},    {"achievement_4_5", 6, 20},    {"achievement_5_1", 1, std::nullopt},
}};

}  // namespace

Statistics startStatistics() {
  Statistics statistics;
  for (const auto& game : gameCatalogue) {
    statistics.games.emplace(gameOf(game), GameStatistics{});
  }
  return statistics;
}

AchievementRecords startAchievements() {
  AchievementRecords records;
  for (const auto& start : kAchievementStarts) {
    AchievementRecord record;
    record.maxSteps = start.maxSteps;
    record.total = start.total;
    records.emplace(std::string(start.id), record);
  }
  return records;
}

}  // namespace sol
