#include "progression/points/add_score.h"

#include <algorithm>
#include <numeric>

#include "records/value_ranges.h"

namespace sol {
namespace {

// The events in the column order of the table below; "king_moved" is worth
// nothing anywhere and has no column.
constexpr std::array<std::string_view, 5> kEvents{"table_card_revealed", "adding_card_foundation",
                                                  "adding_stack_foundation", "card_moved",
                                                  "added_to_tableau"};

struct Cell {
  bool scores = false;
  ScoreEntry entry;
};

constexpr Cell no{};  // changes nothing
constexpr Cell of(int points, int experience) { return {true, {points, experience}}; }

struct Row {
  std::string_view game;
  std::array<Cell, 5> cells;
};

// revealed, foundation, finished run, card moved, added to the tableau.
constexpr std::array<Row, 32> kTable{{
    {"klondike_medium", {of(5, 1), of(10, 2), no, no, of(10, 2)}},
    {"spider_1suit", {no, no, of(520, 5), no, of(10, 2)}},
    {"freecell_2suits", {no, of(10, 2), no, of(-1, 0), of(10, 2)}},
    {"klondike_hard", {of(5, 1), of(10, 2), no, no, of(10, 2)}},
    {"alaska", {of(5, 1), of(10, 2), no, no, of(10, 2)}},
    {"acme", {of(5, 1), of(10, 2), no, no, of(10, 2)}},
    {"spider_2suit", {no, no, of(780, 8), no, of(10, 2)}},
    {"yukon", {of(5, 1), of(10, 2), no, no, of(10, 2)}},
    {"allinrow", {no, of(10, 2), no, no, of(10, 2)}},
    {"acme_2", {of(5, 1), of(10, 2), no, no, of(10, 2)}},
    {"blackhole", {no, of(10, 2), no, no, of(10, 2)}},
    {"stonewall", {of(5, 1), of(10, 2), no, no, of(10, 2)}},
    {"flowergarden", {of(5, 1), of(10, 2), no, no, of(10, 2)}},
    {"tournament", {of(5, 1), of(10, 2), no, no, no}},
    {"fourteenout", {no, of(20, 4), no, no, no}},
    {"ants", {no, of(10, 2), no, no, no}},
    {"spiderette", {no, no, of(520, 5), no, no}},
    {"fourtyandeight", {of(5, 1), of(10, 1), no, no, of(10, 2)}},
    {"spider_4suit", {no, no, of(960, 9), no, no}},
    {"congress", {no, of(10, 2), no, no, no}},
    {"aceofhearts", {no, of(10, 2), no, no, no}},
    {"canister", {no, of(10, 2), no, no, no}},
    {"penguin", {no, of(10, 2), no, no, no}},
    {"unlimited", {of(5, 1), of(10, 2), no, no, of(10, 2)}},
    {"checker", {of(5, 1), no, of(780, 8), no, of(10, 0)}},
    {"greatpyramid", {no, of(20, 4), no, no, no}},
    {"bigforty", {no, of(10, 2), no, no, no}},
    {"blockade", {no, of(10, 2), no, no, no}},
    {"captivequeens", {no, of(10, 2), no, no, no}},
    {"carpet", {no, of(10, 2), no, no, no}},
    {"road", {no, of(10, 2), no, no, no}},
    {"montana", {no, no, no, no, no}},
}};

}  // namespace

int experienceCeiling() { return std::accumulate(expLevels.begin(), expLevels.end(), 0) - 1; }

std::optional<ScoreEntry> scoreFor(std::string_view game, std::string_view event) {
  const auto row = std::find_if(kTable.begin(), kTable.end(),
                                [game](const Row& r) { return r.game == game; });
  const auto column = std::find(kEvents.begin(), kEvents.end(), event);
  if (row == kTable.end() || column == kEvents.end()) {
    return std::nullopt;
  }
  const Cell& cell = row->cells[static_cast<std::size_t>(column - kEvents.begin())];
  return cell.scores ? std::optional<ScoreEntry>(cell.entry) : std::nullopt;
}

void addExperiencePoints(App& app, int amount) {
  const int ceiling = experienceCeiling();
  int& total = app.gatheredData.expPoints;
  if (total >= ceiling) {
    return;
  }
  total = std::min(addSaturating(total, std::max(amount, 0), kMostExperience), ceiling);
}

void addScore(App& app, std::string_view event) {
  TableConfiguration& deal = app.currentTableConfiguration;
  if (deal.isEmpty()) {
    return;
  }
  const auto entry = scoreFor(deal.gameName, event);
  if (!entry) {
    return;
  }
  deal.currentScore += entry->points;
  addExperiencePoints(app, entry->experience);
}

}  // namespace sol
