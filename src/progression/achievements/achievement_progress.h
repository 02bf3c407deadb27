#pragma once

// What the achievements measure, when each is earned, and its progress
// within its tier. Everything is worked out afresh from the statistics.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "records/achievement_record.h"
#include "records/statistics.h"

namespace sol {

// The 17 achievement ids in the order they are checked and announced.
inline constexpr std::array<std::string_view, 17> kAchievementIds{
    "achievement_1_1", "achievement_1_2", "achievement_1_3", "achievement_1_4", "achievement_1_5",
    "achievement_2_1", "achievement_2_2", "achievement_2_3", "achievement_2_4", "achievement_2_5",
    "achievement_3_1", "achievement_4_1", "achievement_4_2", "achievement_4_3", "achievement_4_4",
    "achievement_4_5", "achievement_5_1"};

struct AchievementMeasures {
  int stars = 0;      // earned star flags over all games
  int wins = 0;       // won deals over all games
  int gamesWon = 0;   // games won at least once
  int level = 1;      // the real level, not the one the bar shows
  bool highScore = false;  // some best score reached 0.7 of its game's reference score
};

AchievementMeasures measureAchievements(const Statistics& statistics);

// The group of an id: the digit after "achievement_" (0 when malformed).
int achievementGroup(std::string_view id);

// Whether the achievement's rule holds for the measures.
bool isEarned(std::string_view id, const AchievementRecord& record, const AchievementMeasures& measures);

// The first achievement in check order that is earned but whose notice has
// not been shown yet.
std::optional<std::string> nextToAnnounce(const AchievementRecords& records, const AchievementMeasures& measures);

// An achievement whose notice was shown was unlocked when the notice began;
// where the statistics still earn it, it is unlocked again whatever a
// damaged file said.
void restoreShownUnlocks(AchievementRecords& records, const AchievementMeasures& measures);

// Sets currentStep of every record from the measures.
void updateAchievementProgress(AchievementRecords& records, const AchievementMeasures& measures);

// "TXT_ID_" / "TXT_DESC_" + the upper-case id, and "hud_icon_" + the id.
std::string achievementTitleKey(std::string_view id);
std::string achievementDescriptionKey(std::string_view id);
std::string achievementIcon(std::string_view id);

}  // namespace sol
