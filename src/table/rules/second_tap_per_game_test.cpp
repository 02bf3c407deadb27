// Every game's second touch to a foundation, zone by zone. Each kind of
// rule has its answer to the same probe tables; each game's row names its
// kind per zone, so a game that chooses by another kind's rule fails.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "table/rules/deal_builder_test_support.h"
#include "table/rules/second_tap.h"

namespace sol {
namespace {

using testing::build;
using testing::Layout;
using testing::NameLists;

enum class Tap {
  none,                  // the second touch does not apply
  firstSameSuit,         // first-accepting same suit, one card touched as the lead
  lastSameSuit,          // the last foundation of its suit
  reserveRule,           // the highest-numbered of its suit (an Ace: or empty)
  firstAcceptingIsLead,  // ants: the first that accepts, any selection
  firstAcceptingAlways,  // captivequeens: the first that accepts, any waste card touched
  tournamentRule,
  aceOfHeartsIsLead,
  foundationOne,
  noSuchZone,            // the game has no such zone: nothing to ask
};
using enum Tap;

struct GameRow {
  const char* game;
  Tap column;
  Tap waste;
  Tap cell;
  Tap reserve;
};

const GameRow kGames[] = {
    {"klondike_hard", firstSameSuit, firstSameSuit, none, noSuchZone},
    {"freecell_2suits", firstSameSuit, none, lastSameSuit, noSuchZone},
    {"spider_1suit", none, none, none, noSuchZone},
    {"klondike_medium", firstSameSuit, firstSameSuit, none, noSuchZone},
    {"spider_2suit", none, none, none, noSuchZone},
    {"alaska", firstSameSuit, none, none, noSuchZone},
    {"yukon", firstSameSuit, none, none, noSuchZone},
    {"acme", firstSameSuit, firstSameSuit, none, reserveRule},
    {"allinrow", foundationOne, none, none, noSuchZone},
    {"acme_2", firstSameSuit, firstSameSuit, none, reserveRule},
    {"blackhole", foundationOne, none, none, noSuchZone},
    {"stonewall", firstSameSuit, none, none, reserveRule},
    {"flowergarden", firstSameSuit, none, none, reserveRule},
    {"tournament", tournamentRule, none, tournamentRule, noSuchZone},
    {"fourteenout", none, none, none, noSuchZone},
    {"ants", firstAcceptingIsLead, none, none, noSuchZone},
    {"spiderette", none, none, none, noSuchZone},
    {"fourtyandeight", firstSameSuit, firstSameSuit, none, noSuchZone},
    {"spider_4suit", none, none, none, noSuchZone},
    {"congress", firstSameSuit, firstSameSuit, none, noSuchZone},
    {"aceofhearts", aceOfHeartsIsLead, none, none, noSuchZone},
    {"canister", firstSameSuit, none, none, noSuchZone},
    {"penguin", firstSameSuit, none, lastSameSuit, noSuchZone},
    {"unlimited", firstSameSuit, firstSameSuit, none, noSuchZone},
    {"checker", none, none, none, noSuchZone},
    {"greatpyramid", none, none, none, noSuchZone},
    {"bigforty", firstSameSuit, firstSameSuit, none, noSuchZone},
    {"blockade", firstSameSuit, none, none, noSuchZone},
    {"captivequeens", noSuchZone, firstAcceptingAlways, none, noSuchZone},
    {"carpet", firstSameSuit, firstSameSuit, none, noSuchZone},
    {"road", firstSameSuit, none, none, noSuchZone},
    {"montana", none, none, none, noSuchZone},
};

// Foundations for a 5 of hearts: 4S, 4H, 2H, 4H, then four empty.
const NameLists kForAFive{{"c4_S"}, {"c4_H"}, {"c2_H"}, {"c4_H"}, {}, {}, {}, {}};
// Foundations for the Ace of hearts: 4S, empty, 2H, then five empty.
const NameLists kForAnAce{{"c4_S"}, {}, {"c2_H"}, {}, {}, {}, {}, {}};

struct Probe {
  const char* label;
  Tap GameRow::*zone;
  Layout layout;  // the game is filled in per row
  std::string selected;
  std::string touched;
  // The answer of each kind that applies; every other kind does not apply.
  std::map<Tap, SecondTapAnswer> answers;
};

const std::vector<Probe> kProbes = {
    {"5H alone in a column", &GameRow::column, {"", {{"c5_H"}}, kForAFive, {}, {}, {}, {}}, "c5_H", "c5_H",
     {{firstSameSuit, {true, true, 2}}, {firstAcceptingIsLead, {true, true, 1}},
      {tournamentRule, {true, true, 2}}, {aceOfHeartsIsLead, {true, true, 1}}, {foundationOne, {true, true, 1}}}},
    {"AH alone in a column", &GameRow::column, {"", {{"cA_H"}}, kForAnAce, {}, {}, {}, {}}, "cA_H", "cA_H",
     {{firstSameSuit, {true, true, 2}}, {firstAcceptingIsLead, {true, true, 2}},
      {tournamentRule, {true, false, 0}}, {aceOfHeartsIsLead, {true, true, 2}},
      {foundationOne, {true, false, 1}}}},
    {"5H under 4S, the lead touched", &GameRow::column, {"", {{"c5_H", "c4_S"}}, kForAFive, {}, {}, {}, {}},
     "c5_H", "c5_H", {{firstAcceptingIsLead, {true, false, 0}}, {aceOfHeartsIsLead, {true, false, 8}}}},
    {"5H on the waste", &GameRow::waste, {"", {{"c9_D"}}, kForAFive, {}, {{"c5_H"}}, {}, {}}, "c5_H", "c5_H",
     {{firstSameSuit, {true, true, 2}}, {firstAcceptingAlways, {true, false, 0}}}},
    {"AH on the waste", &GameRow::waste, {"", {{"c9_D"}}, kForAnAce, {}, {{"cA_H"}}, {}, {}}, "cA_H", "cA_H",
     {{firstSameSuit, {true, true, 2}}, {firstAcceptingAlways, {true, true, 3}}}},
    {"AH on the waste, the card below touched", &GameRow::waste,
     {"", {{"c9_D"}}, kForAnAce, {}, {{"c9_S", "cA_H"}}, {}, {}}, "cA_H", "c9_S",
     {{firstAcceptingAlways, {true, true, 3}}}},
    {"5H in a cell", &GameRow::cell, {"", {{"c9_D"}}, kForAFive, {}, {}, {{"c5_H"}, {}}, {}}, "c5_H", "c5_H",
     {{lastSameSuit, {true, true, 4}}, {tournamentRule, {true, true, 2}}}},
    {"AH in a cell", &GameRow::cell, {"", {{"c9_D"}}, kForAnAce, {}, {}, {{"cA_H"}, {}}, {}}, "cA_H", "cA_H",
     {{lastSameSuit, {true, true, 2}}, {tournamentRule, {true, false, 0}}}},
    {"5H in the reserve", &GameRow::reserve, {"", {{"c9_D"}}, kForAFive, {}, {}, {}, {"c5_H"}}, "c5_H", "c5_H",
     {{reserveRule, {true, true, 4}}}},
    {"AH in the reserve", &GameRow::reserve, {"", {{"c9_D"}}, kForAnAce, {}, {}, {}, {"cA_H"}}, "cA_H", "cA_H",
     {{reserveRule, {true, true, 8}}}},
};

TEST(SecondTapPerGame, EachGameChoosesItsFoundationByItsOwnRule) {
  for (const GameRow& row : kGames) {
    for (const Probe& probe : kProbes) {
      const Tap kind = row.*probe.zone;
      if (kind == noSuchZone) {
        continue;
      }
      SCOPED_TRACE(std::string(row.game) + ": " + probe.label);
      Layout layout = probe.layout;
      layout.game = row.game;
      TableConfiguration deal = build(layout);
      testing::select(deal, probe.selected);
      const CardRecord& touched = *testing::findByName(deal, probe.touched);
      const SecondTapAnswer got =
          secondTapToFoundation(deal, touched, returnCardPosition(deal, touched.face, touched.number));
      const auto answer = probe.answers.find(kind);
      const SecondTapAnswer expected = answer != probe.answers.end() ? answer->second : SecondTapAnswer{};
      EXPECT_EQ(got.applies, expected.applies);
      EXPECT_EQ(got.legal, expected.legal);
      EXPECT_EQ(got.foundation, expected.foundation);
    }
  }
}

}  // namespace
}  // namespace sol
