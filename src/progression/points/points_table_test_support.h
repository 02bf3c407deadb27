#pragma once

// What each play event is worth in each game, written out by hand as the
// game's own scoring sheet, so that tests compare the code's table with it.

#include <array>
#include <optional>
#include <string_view>

namespace sol::testing {

struct Worth {
  int points = 0;
  int experience = 0;
};

// The five events that are worth something somewhere ("king_moved" never is).
inline constexpr std::array<std::string_view, 5> kScoredEvents{
    "table_card_revealed", "adding_card_foundation", "adding_stack_foundation", "card_moved",
    "added_to_tableau"};

struct GameWorth {
  std::string_view game;
  // In the order of kScoredEvents; empty where the event changes nothing.
  std::array<std::optional<Worth>, 5> events;
};

inline constexpr std::optional<Worth> kNothing{};
inline constexpr std::optional<Worth> worth(int points, int experience) {
  return Worth{points, experience};
}

// revealed, to a foundation, finished run, card moved, added to the tableau.
inline constexpr std::array<GameWorth, 32> kWorthPerGame{{
    {"klondike_medium", {worth(5, 1), worth(10, 2), kNothing, kNothing, worth(10, 2)}},
    {"spider_1suit", {kNothing, kNothing, worth(520, 5), kNothing, worth(10, 2)}},
    {"freecell_2suits", {kNothing, worth(10, 2), kNothing, worth(-1, 0), worth(10, 2)}},
    {"klondike_hard", {worth(5, 1), worth(10, 2), kNothing, kNothing, worth(10, 2)}},
    {"alaska", {worth(5, 1), worth(10, 2), kNothing, kNothing, worth(10, 2)}},
    {"acme", {worth(5, 1), worth(10, 2), kNothing, kNothing, worth(10, 2)}},
    {"spider_2suit", {kNothing, kNothing, worth(780, 8), kNothing, worth(10, 2)}},
    {"yukon", {worth(5, 1), worth(10, 2), kNothing, kNothing, worth(10, 2)}},
    {"allinrow", {kNothing, worth(10, 2), kNothing, kNothing, worth(10, 2)}},
    {"acme_2", {worth(5, 1), worth(10, 2), kNothing, kNothing, worth(10, 2)}},
    {"blackhole", {kNothing, worth(10, 2), kNothing, kNothing, worth(10, 2)}},
    {"stonewall", {worth(5, 1), worth(10, 2), kNothing, kNothing, worth(10, 2)}},
    {"flowergarden", {worth(5, 1), worth(10, 2), kNothing, kNothing, worth(10, 2)}},
    {"tournament", {worth(5, 1), worth(10, 2), kNothing, kNothing, kNothing}},
    {"fourteenout", {kNothing, worth(20, 4), kNothing, kNothing, kNothing}},
    {"ants", {kNothing, worth(10, 2), kNothing, kNothing, kNothing}},
    {"spiderette", {kNothing, kNothing, worth(520, 5), kNothing, kNothing}},
    {"fourtyandeight", {worth(5, 1), worth(10, 1), kNothing, kNothing, worth(10, 2)}},
    {"spider_4suit", {kNothing, kNothing, worth(960, 9), kNothing, kNothing}},
    {"congress", {kNothing, worth(10, 2), kNothing, kNothing, kNothing}},
    {"aceofhearts", {kNothing, worth(10, 2), kNothing, kNothing, kNothing}},
    {"canister", {kNothing, worth(10, 2), kNothing, kNothing, kNothing}},
    {"penguin", {kNothing, worth(10, 2), kNothing, kNothing, kNothing}},
    {"unlimited", {worth(5, 1), worth(10, 2), kNothing, kNothing, worth(10, 2)}},
    {"checker", {worth(5, 1), kNothing, worth(780, 8), kNothing, worth(10, 0)}},
    {"greatpyramid", {kNothing, worth(20, 4), kNothing, kNothing, kNothing}},
    {"bigforty", {kNothing, worth(10, 2), kNothing, kNothing, kNothing}},
    {"blockade", {kNothing, worth(10, 2), kNothing, kNothing, kNothing}},
    {"captivequeens", {kNothing, worth(10, 2), kNothing, kNothing, kNothing}},
    {"carpet", {kNothing, worth(10, 2), kNothing, kNothing, kNothing}},
    {"road", {kNothing, worth(10, 2), kNothing, kNothing, kNothing}},
    {"montana", {kNothing, kNothing, kNothing, kNothing, kNothing}},
}};

// What the event is worth in the game by the sheet above (zero for nothing).
inline Worth worthOf(std::string_view game, std::string_view event) {
  for (const GameWorth& row : kWorthPerGame) {
    if (row.game != game) {
      continue;
    }
    for (std::size_t i = 0; i < kScoredEvents.size(); ++i) {
      if (kScoredEvents[i] == event && row.events[i]) {
        return *row.events[i];
      }
    }
  }
  return {};
}

}  // namespace sol::testing
