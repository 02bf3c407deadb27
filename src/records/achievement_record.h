#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sol {

struct AchievementRecord {
  bool shown = false;     // its notice was shown (or cut short)
  bool unlocked = false;  // earned
  int currentStep = 0;    // progress within the tier; below 0 for a tier not reached
  int maxSteps = 0;       // width of the tier
  std::optional<int> total;  // the measure that earns it; absent for some

  bool operator==(const AchievementRecord&) const = default;
};

// Keyed by "achievement_<group>_<tier>"; the key order is also the order in
// which achievements are checked.
using AchievementRecords = std::map<std::string, AchievementRecord, std::less<>>;

}  // namespace sol
