/*
 * Turns a page number into a title key and into two parallel lists of labels and finished value
 * strings, read from the saved statistics at the moment of the call. Page 1, and any page out of
 * range, gets the figures for all games; the other pages get one game's record. Both paths end in
 * the same two derived lines, win rate and time per win. Nothing here draws or alters saved data,
 * so callers can ask for a page at any time.
 */
#include "screens/statistics/stats_page.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "app/state/app_state.h"
#include "registry/games_catalogue.h"
#include "app/text/text_functions.h"
#include "progression/statistics/statistics_booking.h"

namespace sol {

namespace {

constexpr std::size_t kShortTitleBytes = 10;

// Page 2 is id 0 and page 9 is id 7. The cast checks nothing, so callers rule out page 1 and pages
// past the end first.
GameId pageGame(int page) { return static_cast<GameId>(page - 2); }  // menu order

std::string timePerWin(const App& app, int seconds, int won) {
  // Without a win the divisor is 1, so the whole time is shown. Halves round up: 95 seconds over 2
  // wins is 47.5, passed on as 48.
  const double perWin = static_cast<double>(seconds) / std::max(won, 1);
  return app.texts.returnFormattedTime(static_cast<int>(std::floor(perWin + 0.5)));
}

struct Figures {
  int played = 0;
  int won = 0;
  int seconds = 0;
};

// Pushes one entry to each list, which keeps index i of both on the same row.
void addLine(StatsLines& lines, const App& app, const std::string& labelKey, std::string value) {
  lines.labels.push_back(app.locs.displayString(labelKey));
  lines.values.push_back(std::move(value));
}

void addShareLines(StatsLines& lines, const App& app, const Figures& figures) {
  addLine(lines, app, "TXT_STATS_POINT_5", formatWinRate(figures.won, figures.played));
  addLine(lines, app, "TXT_STATS_POINT_6", timePerWin(app, figures.seconds, figures.won));
}

StatsLines generalLines(const App& app) {
  const Statistics& s = app.saved.gatheredData;
  StatsLines lines;
  addLine(lines, app, "TXT_STATS_POINT_1", std::to_string(s.allGamesPlayed));
  addLine(lines, app, "TXT_STATS_POINT_2", std::to_string(s.allGamesWon));
  addLine(lines, app, "TXT_STATS_POINT_3", app.texts.returnFormattedTime(s.allTimePlayed));
  addLine(lines, app, "TXT_STATS_POINT_4", std::to_string(s.allCardsDealt));
  addShareLines(lines, app, {s.allGamesPlayed, s.allGamesWon, s.allTimePlayed});
  const FavouriteGames titles = returnFavouriteAndWinningGame(s);
  const std::string favourite = app.locs.displayString(titles.favid);
  std::string mostWon = app.locs.displayString(titles.winid);
  // Compares the displayed text, not the key, so this must come before the titles are shortened
  // and depends on the text being exactly a dash.
  if (mostWon == "-") mostWon = favourite;
  addLine(lines, app, "TXT_STATS_POINT_7", shortenString(favourite, kShortTitleBytes));
  addLine(lines, app, "TXT_STATS_POINT_8", shortenString(mostWon, kShortTitleBytes));
  return lines;
}

StatsLines gameLines(const App& app, GameId game) {
  GameStatistics record;
  // A game without an entry keeps the default record; looking it up adds nothing to the saved map.
  if (const auto found = app.saved.gatheredData.games.find(game); found != app.saved.gatheredData.games.end()) {
    record = found->second;
  }
  StatsLines lines;
  addLine(lines, app, "TXT_STATS_POINT_1", std::to_string(record.games_played));
  addLine(lines, app, "TXT_STATS_POINT_2", std::to_string(record.games_won));
  addLine(lines, app, "TXT_STATS_POINT_3", app.texts.returnFormattedTime(record.total_time_played));
  addLine(lines, app, "TXT_STATS_POINT_9", formatScore(record.maxscore));
  addShareLines(lines, app, {record.games_played, record.games_won, record.total_time_played});
  return lines;
}

}  // namespace

std::string statsPageTitleKey(int page) {
  if (page <= 1 || page > kStatsPages) return "TXT_STATS_GENERAL";
  return "TXT_STATS_" + upperKey(gameKey(pageGame(page))) + "_COMB";
}

int nextStatsPage(int page) { return page >= kStatsPages ? 1 : page + 1; }
int previousStatsPage(int page) { return page <= 1 ? kStatsPages : page - 1; }

std::string formatWinRate(int won, int played) {
  const double share = static_cast<double>(won) / std::max(played, 1);
  // Counts in tenths of a percent: 1 of 3 is 333.3, floored after adding 0.5 to 333, shown as
  // 33.3%. A zero tenth is dropped, so 500 reads 50%.
  const auto tenths = static_cast<long long>(std::floor(share * 1000 + 0.5));
  std::string rate = std::to_string(tenths / 10);
  if (tenths % 10 != 0) rate += "." + std::to_string(tenths % 10);
  return rate + "%";
}

std::string formatScore(double score) {
  // Room for any double in fixed notation, so the conversion never fails.
  char buffer[400];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, score, std::chars_format::fixed);
  if (written.ec != std::errc{}) return "0";
  // to_chars writes no terminating zero, so the end pointer sets the length.
  std::string text(buffer, written.ptr);
  // Zeros are trimmed only behind a dot; without this test 100 would shrink to 1.
  if (const auto dot = text.find('.'); dot != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

StatsLines statsPageLines(const App& app, int page) {
  // The same range test as in statsPageTitleKey, so title and figures fall back together.
  if (page <= 1 || page > kStatsPages) return generalLines(app);
  return gameLines(app, pageGame(page));
}

}  // namespace sol
