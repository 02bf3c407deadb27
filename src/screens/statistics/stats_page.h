#pragma once

// What each page of the statistics popup says: page 1 for all games, then
// one page per game in menu order.

#include <string>
#include <vector>

#include "registry/game_list.h"

namespace sol {

struct App;

inline constexpr int kStatsPages = 1 + gameCount;  // all games, then each game

// "TXT_STATS_GENERAL" for page 1, else "TXT_STATS_" + the page's upper-case
// game key + "_COMB".
std::string statsPageTitleKey(int page);

// The page after or before, wrapping around at both ends.
int nextStatsPage(int page);
int previousStatsPage(int page);

// won / max(played, 1) as a percentage to one decimal, halves up: "33.3%".
std::string formatWinRate(int won, int played);
// A best score in plain decimal, with its fraction when it has one.
std::string formatScore(double score);

struct StatsLines {
  std::vector<std::string> labels;  // texts
  std::vector<std::string> values;
};

// The page's figures as they stand in the statistics now.
StatsLines statsPageLines(const App& app, int page);

}  // namespace sol
