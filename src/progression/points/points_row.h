#pragma once

#include <array>
#include <string_view>

namespace sol {

struct ScoreEntry {
  int points = 0;
  int experience = 0;
  bool operator==(const ScoreEntry&) const = default;
};

// The scored play events, in the column order of a points row; "king_moved"
// is worth nothing anywhere and has no column.
inline constexpr std::array<std::string_view, 5> pointEvents{
    "table_card_revealed", "adding_card_foundation", "adding_stack_foundation", "card_moved",
    "added_to_tableau"};

struct PointsCell {
  bool scores = false;
  ScoreEntry entry;
};

// What each play event is worth in one game: revealed, foundation, finished
// run, card moved, added to the tableau.
using PointsRow = std::array<PointsCell, pointEvents.size()>;

namespace points {
inline constexpr PointsCell no{};  // changes nothing
constexpr PointsCell of(int points, int experience) { return {true, {points, experience}}; }
}  // namespace points

}  // namespace sol
