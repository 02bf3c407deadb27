#pragma once

namespace sol {

// How a game turns points and time into its bonus.
enum class BonusFamily {
  pointsLessTime,  // (S - T) x 10
  spider,          // S / 4 + time left x 25
  spiderette,      // S / 20 + time left x 25
};

// One game's end-of-deal bonus.
struct BonusRow {
  BonusFamily family;
  int divisor;  // bonus per point of bonus experience
  int ceiling;  // most bonus experience one win earns
};

}  // namespace sol
