#pragma once

// The largest values that play can reach. A saved value beyond them is
// damage; the bookings stop at them instead of wrapping around.

#include <algorithm>
#include <cstdint>

namespace sol {

inline constexpr int kMostDeals = 10'000'000;             // deals dealt or won
inline constexpr int kMostCardsDealt = 104 * kMostDeals;  // the largest deck a deal
inline constexpr int kMostSeconds = 1'000'000'000;        // play time, about 31 years
inline constexpr int kMostExperience = 1'000'000'000;
inline constexpr double kMostScore = 1e8;       // points of one deal, either sign
inline constexpr double kMostBestScore = 2e9;   // a deal's points plus its bonus

// total + amount, held within [0, most].
inline int addSaturating(int total, int amount, int most) {
  const std::int64_t sum = std::int64_t{total} + amount;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, most));
}

}  // namespace sol
