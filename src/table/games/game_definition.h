#pragma once

// How a game plays: one record per game, written in the shared vocabularies of
// the rules, the deal, the table layout, the points and the bonus. Its
// identity and catalogue row are in the registry (registry/game_list.h).

#include <string_view>

#include "registry/game_list.h"
#include "progression/bonus/bonus_row.h"
#include "progression/points/points_row.h"
#include "table/deal/deal_blocks.h"
#include "table/layout/layout_blocks.h"
#include "table/rules/game_rules.h"

namespace sol {

// The few places where one game behaves unlike the rest of its family.
struct GameFlags {
  bool neverOffersCompletion = false;     // no auto-complete offer, whatever the deal says
  bool dealCountsOneDeck = false;         // allCardsDealt counts 52 of its two decks
  bool reserveShadowFansSideways = false; // the reserve's shadow follows its sideways fan
  bool singleCardPlaceShadows = false;    // shadows only under filled places not lifted
  bool cardsLeftScoreByRuns = false;      // at the win, cards left score as finished runs
  bool firstTwoWinAnimations = false;     // only the first two win animations fit its cards
};

struct GameDefinition {
  GameId game;
  GameRules rules;
  deal::DealFunction deal;
  layout::GameLayout (*layout)();
  PointsRow points;
  BonusRow bonus;
  GameFlags flags{};
};

// Another game's rules under this game's key, for a game that differs from
// its family only in its catalogue row.
constexpr GameRules renamed(GameRules rules, std::string_view key) {
  rules.key = key;
  return rules;
}

// Everything a game's file is written with, brought in by one line.
namespace games::vocabulary {
using namespace sol::vocab;
using namespace sol::deal;
using namespace sol::layout::blocks;
using namespace sol::points;
using enum PickUp;
using enum ColumnCardTouch;
}  // namespace games::vocabulary

}  // namespace sol
