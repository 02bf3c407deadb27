/*
 * Boils the statistics down to a few measures, then tests and updates the achievement records
 * against them. No state is kept between calls: measureAchievements runs first and its result is
 * passed to the rest. Tiered groups compare a measure with the running total of a tier, while
 * groups 3 and 5 have rules of their own. Progress within a tier relies on the records being
 * sorted by id.
 */
#include "progression/achievements/achievement_progress.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <limits>

#include "registry/games_catalogue.h"
#include "progression/levels/levels.h"
#include "records/value_ranges.h"

namespace sol {
namespace {

constexpr double kHighScoreShare = 0.7;
constexpr std::string_view kIdPrefix = "achievement_";

bool reachedHighScore(GameId id, const GameStatistics& game) {
  return game.maxscore >= kHighScoreShare * gameInfo(id).maxScore;
}

// The measure a tiered group counts; 0 for the groups without tiers.
int tieredMeasure(int group, const AchievementMeasures& measures) {
  // Groups 3 and 5 are handled by the callers before they get here.
  switch (group) {
    case 1: return measures.stars;
    case 2: return measures.wins;
    case 4: return measures.level;
    default: return 0;
  }
}

// The total of the tier below `id` in its group; 0 for the first tier.
int totalBelow(const AchievementRecords& records, std::string_view id) {
  // The neighbour just before `id` in the sorted records is the tier below. For "achievement_2_1"
  // that is a group 1 record, so the group check yields 0. `id` must be a key of `records`.
  const auto it = records.find(id);
  if (it == records.begin()) return 0;
  const auto below = std::prev(it);
  if (achievementGroup(below->first) != achievementGroup(id)) return 0;
  return below->second.total.value_or(0);
}

}  // namespace

AchievementMeasures measureAchievements(const Statistics& statistics) {
  AchievementMeasures measures;
  for (const auto& [id, game] : statistics.games) {
    measures.stars += static_cast<int>(std::count(game.stars.begin(), game.stars.end(), true));
    // The sum stops at the largest int instead of overflowing.
    measures.wins = addSaturating(measures.wins, game.games_won, std::numeric_limits<int>::max());
    if (game.games_won > 0) ++measures.gamesWon;
    measures.highScore = measures.highScore || reachedHighScore(id, game);
  }
  measures.level = getCurrentLevel(statistics).level;
  return measures;
}

int achievementGroup(std::string_view id) {
  // An id that is only the prefix is refused too, so the index below stays within the id.
  if (!id.starts_with(kIdPrefix) || id.size() <= kIdPrefix.size()) return 0;
  const char digit = id[kIdPrefix.size()];
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

bool isEarned(std::string_view id, const AchievementRecord& record, const AchievementMeasures& measures) {
  const int group = achievementGroup(id);
  if (group == 3) return measures.gamesWon >= record.maxSteps;
  if (group == 5) return measures.highScore;
  // A tiered record without a total is never earned.
  return record.total && tieredMeasure(group, measures) >= *record.total;
}

std::optional<std::string> nextToAnnounce(const AchievementRecords& records, const AchievementMeasures& measures) {
  // Walks the id table, not the map, so the table sets the order; ids without a record are
  // skipped.
  for (const std::string_view id : kAchievementIds) {
    const auto it = records.find(id);
    if (it != records.end() && !it->second.shown && isEarned(id, it->second, measures)) return std::string(id);
  }
  return std::nullopt;
}

void restoreShownUnlocks(AchievementRecords& records, const AchievementMeasures& measures) {
  for (auto& [id, record] : records) {
    if (record.shown && isEarned(id, record, measures)) record.unlocked = true;
  }
}

void updateAchievementProgress(AchievementRecords& records, const AchievementMeasures& measures) {
  for (auto& [id, record] : records) {
    const int group = achievementGroup(id);
    if (group == 3) {
      record.currentStep = std::min(measures.gamesWon, record.maxSteps);
    } else if (group == 5) {
      // Only ever set, so a later measure without the high score leaves the step at 1.
      if (measures.highScore) record.currentStep = 1;
    } else if (group != 0) {
      // With a total of 5 below, 6 stars give step 1 and 3 stars give -2. Only the upper end is
      // capped, so a tier not yet reached holds a negative step.
      record.currentStep = std::min(tieredMeasure(group, measures) - totalBelow(records, id), record.maxSteps);
    }
  }
}

std::string achievementTitleKey(std::string_view id) { return "TXT_ID_" + upperKey(id); }
std::string achievementDescriptionKey(std::string_view id) { return "TXT_DESC_" + upperKey(id); }
std::string achievementIcon(std::string_view id) { return "hud_icon_" + std::string(id); }

}  // namespace sol
