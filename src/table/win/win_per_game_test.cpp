// Every game's own win test, on one set of probe tables: each probe names
// the kinds of test it passes, every other kind fails it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "table/rules/deal_builder_test_support.h"
#include "table/win/win_check.h"

namespace sol {
namespace {

using testing::build;
using testing::fullDeck;
using testing::empties;
using testing::Layout;
using testing::NameLists;
using testing::Names;

// The kinds of win test, stated here apart from the rules table. The probes tell these kinds
// apart, so a game whose rules entry moves to another kind fails until its row in kGames is
// changed too.
enum class Won {
  cleanColumnsEmptyStockAndWastes,
  cleanColumns,
  cleanColumnsEmptyStock,
  cleanColumnsEmptyStockAndReserve,
  emptyStockAndFirstWaste,
  foundationOneFull,
  emptyStockAndColumns,
  montanaRowsInSuit,
};
using enum Won;

// Ties a game key to the kind of test it is expected to use.
struct GameRow {
  const char* game;
  Won won;
};

// A game added here is run against all the probes without further work; its kind must be one of
// those above.
const GameRow kGames[] = {
    {"klondike_hard", cleanColumnsEmptyStockAndWastes}, {"freecell_2suits", cleanColumns},
    {"spider_1suit", cleanColumnsEmptyStock},           {"klondike_medium", cleanColumnsEmptyStockAndWastes},
    {"spider_2suit", cleanColumnsEmptyStock},           {"alaska", cleanColumnsEmptyStockAndWastes},
    {"yukon", cleanColumnsEmptyStockAndWastes},         {"acme", cleanColumnsEmptyStockAndReserve},
    {"allinrow", foundationOneFull},                    {"blackhole", foundationOneFull},
    {"acme_2", cleanColumnsEmptyStockAndReserve},       {"stonewall", cleanColumnsEmptyStockAndReserve},
    {"flowergarden", cleanColumnsEmptyStockAndReserve}, {"tournament", cleanColumnsEmptyStockAndReserve},
    {"fourteenout", foundationOneFull},                 {"ants", emptyStockAndColumns},
    {"spiderette", cleanColumnsEmptyStock},             {"fourtyandeight", cleanColumnsEmptyStockAndWastes},
    {"spider_4suit", cleanColumnsEmptyStock},           {"congress", cleanColumnsEmptyStockAndWastes},
    {"aceofhearts", foundationOneFull},                 {"canister", cleanColumns},
    {"penguin", cleanColumns},                          {"unlimited", cleanColumnsEmptyStockAndWastes},
    {"checker", cleanColumnsEmptyStock},                {"greatpyramid", foundationOneFull},
    {"bigforty", cleanColumnsEmptyStockAndWastes},      {"blockade", cleanColumnsEmptyStock},
    {"captivequeens", emptyStockAndFirstWaste},         {"carpet", emptyStockAndFirstWaste},
    {"road", cleanColumns},                             {"montana", montanaRowsInSuit},
};

// A probe's passing list has to be complete: a kind left out is expected to fail on that table,
// not skipped.
struct Probe {
  const char* label;
  Layout layout;  // the game is filled in per row
  std::vector<Won> passing;
};

// Montana's 44 places: each row reads 2 to J from its first place, in the
// suits given per place ("DHSW" cycles), with its last place as asked.
NameLists montanaPlaces(const std::string& suits, const char* lastPlace = nullptr) {
  // Index row * 11 + p is place p of a row, both from 0, so index 10 is the last place of the
  // first row and 11 starts the second.
  NameLists places = empties(44);
  const char* values[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J"};
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t p = 0; p < 10; ++p) {
      // The suit shifts by one place per row. "D" gives c2_D, c3_D and so on in all rows, while
      // "DHSW" starts the first row c2_D, c3_H, c4_S, c5_W and the second c2_H, c3_S.
      const char suit = suits[(row + p) % suits.size()];
      places[row * 11 + p] = {std::string("c") + values[p] + "_" + suit};
    }
  }
  if (lastPlace != nullptr) {
    // Fills the last place of the first row only; one occupied last place is enough to spoil the
    // montana win.
    places[10] = {lastPlace};
  }
  return places;
}

// Single face-up cards are a clean column under every run rule.
const NameLists kCleanColumns{{"c5_S"}, {"c9_H"}};
// The kinds that pass once columns are clean and stock, wastes and reserve are empty. Probes with
// a card waiting somewhere list their kinds by hand instead.
const std::vector<Won> kCleanKinds{cleanColumnsEmptyStockAndWastes, cleanColumns, cleanColumnsEmptyStock,
                                   cleanColumnsEmptyStockAndReserve};

// Works on its own copy of the kinds, so kCleanKinds stays unchanged for the next probe.
std::vector<Won> plus(std::vector<Won> kinds, std::initializer_list<Won> more) {
  kinds.insert(kinds.end(), more);
  return kinds;
}

// Most probes put a single card on foundation 1, far from the 52 that foundationOneFull wants. The
// waste probes separate the kinds that look at all wastes, at the first one or at none. In the
// montana probes each place is a column of at most one face-up card, so the clean-column kinds
// pass even where the rows are wrong; with no waste lists, emptyStockAndFirstWaste passes as well.
const std::vector<Probe> kProbes = {
    {"clean columns, nothing waiting", {"", kCleanColumns, {{"cA_H"}}, {}, {{}, {}, {}}, {}, {}},
     plus(kCleanKinds, {emptyStockAndFirstWaste})},
    {"a card in the stock", {"", kCleanColumns, {{"cA_H"}}, {"-c3_D"}, {{}, {}, {}}, {}, {}}, {cleanColumns}},
    {"a card on waste 1", {"", kCleanColumns, {{"cA_H"}}, {}, {{"c3_D"}, {}, {}}, {}, {}},
     {cleanColumns, cleanColumnsEmptyStock, cleanColumnsEmptyStockAndReserve}},
    {"a card on waste 2 only", {"", kCleanColumns, {{"cA_H"}}, {}, {{}, {"c3_D"}, {}}, {}, {}},
     {cleanColumns, cleanColumnsEmptyStock, cleanColumnsEmptyStockAndReserve, emptyStockAndFirstWaste}},
    {"a card in the reserve", {"", kCleanColumns, {{"cA_H"}}, {}, {{}, {}, {}}, {}, {"c3_D"}},
     {cleanColumnsEmptyStockAndWastes, cleanColumns, cleanColumnsEmptyStock, emptyStockAndFirstWaste}},
    {"a face-down column card", {"", {{"-c5_S"}, {"c9_H"}}, {{"cA_H"}}, {}, {{}, {}, {}}, {}, {}},
     {emptyStockAndFirstWaste}},
    {"a column that is no run", {"", {{"c10_S", "c3_H"}}, {{"cA_H"}}, {}, {{}, {}, {}}, {}, {}},
     {emptyStockAndFirstWaste}},
    {"every card on foundation 1", {"", empties(2), {fullDeck()}, {}, {{}, {}, {}}, {}, {}},
     plus(kCleanKinds, {emptyStockAndFirstWaste, foundationOneFull, emptyStockAndColumns})},
    {"empty columns, a card in the stock", {"", empties(2), {{"cA_H"}}, {"-c3_D"}, {{}, {}, {}}, {}, {}},
     {cleanColumns}},
    {"empty columns and stock, a card on a waste", {"", empties(2), {{"cA_H"}}, {}, {{"c3_D"}, {}, {}}, {}, {}},
     {cleanColumns, cleanColumnsEmptyStock, cleanColumnsEmptyStockAndReserve, emptyStockAndColumns}},
    {"montana rows 2 to J in one suit each", {"", montanaPlaces("D"), {}, {}, {}, {}, {}},
     plus(kCleanKinds, {emptyStockAndFirstWaste, montanaRowsInSuit})},
    // A row of mixed suits reads 2 to J but is not ordered in suit, as the rules text asks.
    {"montana rows 2 to J in mixed suits", {"", montanaPlaces("DHSW"), {}, {}, {}, {}, {}},
     plus(kCleanKinds, {emptyStockAndFirstWaste})},
    {"montana with a card in a row's last place", {"", montanaPlaces("D", "cJ_H"), {}, {}, {}, {}, {}},
     plus(kCleanKinds, {emptyStockAndFirstWaste})},
    {"montana with a row out of order", {"", [] {
       // Indexes 12 and 13 are the second and third places of the second row, so that row reads 2,
       // 4, 3, 5 and its run breaks early. The lambda is called on the spot to give the swapped
       // places as a value.
       NameLists places = montanaPlaces("D");
       std::swap(places[12], places[13]);
       return places;
     }(), {}, {}, {}, {}, {}},
     plus(kCleanKinds, {emptyStockAndFirstWaste})},
};

// Crosses all games with all probes, so a game also meets tables it would never deal, such as
// klondike with 44 columns. Montana likewise meets tables of two columns, where its row test finds
// places missing and must answer false.
TEST(WinPerGame, EachGameIsWonByItsOwnTest) {
  for (const GameRow& row : kGames) {
    for (const Probe& probe : kProbes) {
      // Names the game and the probe in a failure message, since the expectation itself shows only
      // two booleans.
      SCOPED_TRACE(std::string(row.game) + ": " + probe.label);
      // The probes are shared and constant, so the game key goes into a copy.
      Layout layout = probe.layout;
      layout.game = row.game;
      // The expected result is whether the game's kind stands in the probe's passing list.
      const bool passes =
          std::find(probe.passing.begin(), probe.passing.end(), row.won) != probe.passing.end();
      EXPECT_EQ(checkIfGameWon(build(layout)), passes);
    }
  }
}

}  // namespace
}  // namespace sol
