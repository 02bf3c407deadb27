// Every game held to its own placement and pick-up rules. Each question has
// one set of small probe tables; each probe names the kinds of rule that
// accept it, every other kind refuses it. Each game's row names its kind
// for each question, so a game that answers by another kind's rule fails
// on at least one probe.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "records/card_name_test_support.h"
#include "table/rules/deal_builder_test_support.h"
#include "table/rules/rules_for.h"
#include "table/rules/placement.h"

namespace sol {
namespace {

using testing::build;
using testing::empties;
using testing::Layout;
using testing::NameLists;

// Onto a column's top card. "Other" kinds need the lead from another column.
enum class OnCard {
  // cardNever games are asked every probe and must refuse each one; cardNoColumns games are not
  // asked at all. The same split holds between startNever and startNone, and between ontoNever and
  // ontoNone.
  oneLowerOtherColour, oneLowerAnySuit, oneAwaySameSuitOther, oneLowerOtherColourOther,
  oneLowerAnySuitOther, oneLowerSameSuitOther, cardNever, pairTo14, pyramidPair, cardNoColumns,
};
// Onto an empty column.
enum class OnEmpty {
  anyCard, anyOnceReserveEmpty, anyOnceStockEmpty, nothing, wasteCard, kingOnly, montanaSlot, emptyNoColumns,
};
// Onto an empty foundation.
enum class Start {
  startAce, startAny, startNever, startAceOfHearts, startTournament, startKing, startCaptiveQueens, startNone,
};
// Onto a foundation's top card.
enum class Onto {
  ontoSameSuitUp, ontoOneAwayWrapping, ontoNever, ontoOneUpWrapping, ontoTournament, ontoCaptiveQueens, ontoNone,
};
// What may lie above a card inside a run.
enum class Run { runAnySuit, runSameColour, runSameSuit, runNever, runOtherColourFaceUp };
// Which face-up column cards may be picked up.
enum class Pick { topOrRun, topOnly, anyFaceUp, uncoveredPlace, pickNoColumns };

struct GameRow {
  const char* game;
  OnCard onCard;
  OnEmpty onEmpty;
  Start start;
  Onto onto;
  Run run;
  Pick pick;
};

using enum OnCard;
using enum OnEmpty;
using enum Start;
using enum Onto;
using enum Run;
using enum Pick;

// The per-game rules table, in type order.
const GameRow kGames[] = {
    {"klondike_hard", oneLowerOtherColour, kingOnly, startAce, ontoSameSuitUp, runOtherColourFaceUp, topOrRun},
    {"freecell_2suits", oneLowerOtherColour, anyCard, startAce, ontoSameSuitUp, runOtherColourFaceUp, topOnly},
    {"spider_1suit", oneLowerAnySuit, anyCard, startNever, ontoNever, runAnySuit, topOrRun},
    {"klondike_medium", oneLowerOtherColour, kingOnly, startAce, ontoSameSuitUp, runOtherColourFaceUp, topOrRun},
    {"spider_2suit", oneLowerAnySuit, anyCard, startNever, ontoNever, runSameColour, topOrRun},
    {"alaska", oneAwaySameSuitOther, kingOnly, startAce, ontoSameSuitUp, runSameSuit, anyFaceUp},
    {"yukon", oneLowerOtherColourOther, kingOnly, startAce, ontoSameSuitUp, runOtherColourFaceUp, anyFaceUp},
    {"acme", oneLowerSameSuitOther, anyOnceReserveEmpty, startAce, ontoSameSuitUp, runOtherColourFaceUp, topOnly},
    {"allinrow", cardNever, nothing, startAny, ontoOneAwayWrapping, runOtherColourFaceUp, topOnly},
    {"blackhole", cardNever, nothing, startAny, ontoOneAwayWrapping, runOtherColourFaceUp, topOnly},
    {"acme_2", oneLowerOtherColour, anyOnceReserveEmpty, startAce, ontoSameSuitUp, runOtherColourFaceUp, topOnly},
    {"stonewall", oneLowerOtherColour, anyCard, startAce, ontoSameSuitUp, runOtherColourFaceUp, topOrRun},
    {"flowergarden", oneLowerAnySuit, anyCard, startAce, ontoSameSuitUp, runAnySuit, topOnly},
    {"tournament", cardNever, nothing, startTournament, ontoTournament, runOtherColourFaceUp, topOnly},
    {"fourteenout", pairTo14, nothing, startNever, ontoNever, runOtherColourFaceUp, topOnly},
    {"ants", cardNever, nothing, startAce, ontoOneAwayWrapping, runOtherColourFaceUp, topOnly},
    {"spiderette", oneLowerAnySuitOther, anyCard, startAce, ontoSameSuitUp, runSameSuit, topOrRun},
    {"fourtyandeight", oneLowerSameSuitOther, anyCard, startAce, ontoSameSuitUp, runSameSuit, topOnly},
    {"spider_4suit", oneLowerAnySuit, anyCard, startNever, ontoNever, runSameSuit, topOrRun},
    {"congress", oneLowerAnySuit, wasteCard, startAce, ontoSameSuitUp, runSameSuit, topOnly},
    {"aceofhearts", oneLowerSameSuitOther, kingOnly, startAceOfHearts, ontoOneUpWrapping, runAnySuit, anyFaceUp},
    {"canister", oneLowerAnySuit, anyCard, startAce, ontoSameSuitUp, runAnySuit, topOrRun},
    {"penguin", oneLowerSameSuitOther, anyCard, startAce, ontoSameSuitUp, runSameSuit, topOrRun},
    {"unlimited", oneLowerSameSuitOther, anyCard, startAce, ontoSameSuitUp, runSameSuit, topOrRun},
    {"checker", oneLowerAnySuit, kingOnly, startNever, ontoNever, runSameSuit, topOrRun},
    {"greatpyramid", pyramidPair, nothing, startKing, ontoNever, runOtherColourFaceUp, uncoveredPlace},
    {"bigforty", oneLowerSameSuitOther, anyCard, startAce, ontoSameSuitUp, runSameSuit, topOrRun},
    {"blockade", oneLowerSameSuitOther, anyOnceStockEmpty, startAce, ontoSameSuitUp, runSameSuit, topOrRun},
    {"captivequeens", cardNoColumns, emptyNoColumns, startCaptiveQueens, ontoCaptiveQueens, runNever, pickNoColumns},
    // Slots hold one card each: only the top is ever offered.
    {"carpet", cardNever, wasteCard, startAce, ontoSameSuitUp, runOtherColourFaceUp, topOrRun},
    {"road", oneLowerAnySuit, anyCard, startAce, ontoSameSuitUp, runAnySuit, topOnly},
    {"montana", cardNever, montanaSlot, startNone, ontoNone, runOtherColourFaceUp, topOnly},
};

// Guards the other tests: a key that led to another game's rules would make them judge the wrong
// game. The loop runs over kGames, so a new game is covered only after it gets a row there.
TEST(RulesPerGame, EveryGameHasARowOfItsOwn) {
  for (const GameRow& row : kGames) {
    EXPECT_EQ(rulesFor(gameFromKey(row.game)).key, row.game);
  }
}

// One situation together with the kinds that accept it. All the questions share this shape, so a
// field that a question does not use holds "" or 0, as `index` does in the card probes.
template <typename Kind>
struct Probe {
  const char* label;
  Layout layout;         // the game is filled in per row
  std::string selected;  // the lead ("" for no selection)
  std::string card;      // the card asked about ("" for none)
  int index;             // the foundation or column asked about
  // A kind missing here must refuse, so an empty list means that every game asked must refuse. A
  // new kind has to be added to each probe it accepts, or its games fail there.
  std::vector<Kind> accepting;
};

template <typename Kind>
bool accepts(const std::vector<Kind>& kinds, Kind kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Builds the probe's table for the game and selects its lead.
TableConfiguration lay(const Layout& layout, const char* game, const std::string& selected) {
  Layout forGame = layout;
  forGame.game = game;
  TableConfiguration deal = build(forGame);
  // Without a lead nothing is selected, which is a case of its own: the "nothing selected" probes
  // must be refused by every kind.
  if (!selected.empty()) {
    testing::select(deal, selected);
  }
  return deal;
}

int numberOf(const TableConfiguration& deal, const std::string& name) {
  const CardRecord* card = testing::findByName(deal, name);
  return card != nullptr ? card->number : 0;
}

// Asks every probe of one question in every game, but those whose kind is
// `skipped` (a zone the game does not have).
template <typename Kind, typename Ask>
void checkEveryGame(const std::vector<Probe<Kind>>& probes, Kind GameRow::*column,
                    std::optional<std::type_identity_t<Kind>> skipped, Ask ask) {
  // Kind is deduced from the probes and the member pointer only; type_identity_t keeps `skipped`
  // out of the deduction, so a caller may pass a plain enumerator or std::nullopt. Each row meets
  // each probe: a oneLowerOtherColour game must accept "9H onto 10S", which lists that kind, and
  // refuse "9H onto 10D", which does not.
  for (const GameRow& row : kGames) {
    const Kind kind = row.*column;
    // An empty optional equals no kind, so std::nullopt skips no game.
    if (kind == skipped) {
      continue;
    }
    for (const auto& probe : probes) {
      SCOPED_TRACE(std::string(row.game) + ": " + probe.label);
      const TableConfiguration deal = lay(probe.layout, row.game, probe.selected);
      EXPECT_EQ(ask(deal, probe), accepts(probe.accepting, kind));
    }
  }
}

// Column 1 holds the lead, column 2 the target.
Layout leadAndTarget(const char* lead, const char* target) {
  // The braces fill Layout by position: game, columns, foundations, stock, waste, a zone that
  // stays empty in every probe here, and reserve. Within a column the last name is the top card.
  return {"", {{lead}, {target}}, empties(4), {}, {{}}, {}, {}};
}

// 9H onto 10S of its own column parts the "Other" kinds from the plain ones; from the waste both
// accept again, as a waste card shares no column with the target. 7 + 7 makes 14, yet 7H onto
// itself is refused because a pair needs two cards. pyramidPair wants 13, as 9 + 4, and a King
// goes only onto itself. AD at place 1 lies under places 2 and 3, both filled, so QS is refused
// although 12 + 1 is 13.
const std::vector<Probe<OnCard>> kOnCard = {
    {"9H onto 10S", leadAndTarget("c9_H", "c10_S"), "c9_H", "c10_S", 0,
     {oneLowerOtherColour, oneLowerAnySuit, oneLowerOtherColourOther, oneLowerAnySuitOther}},
    {"9H onto 10D", leadAndTarget("c9_H", "c10_D"), "c9_H", "c10_D", 0,
     {oneLowerAnySuit, oneLowerAnySuitOther}},
    {"9H onto 10H", leadAndTarget("c9_H", "c10_H"), "c9_H", "c10_H", 0,
     {oneLowerAnySuit, oneAwaySameSuitOther, oneLowerAnySuitOther, oneLowerSameSuitOther}},
    {"9H onto 8H", leadAndTarget("c9_H", "c8_H"), "c9_H", "c8_H", 0, {oneAwaySameSuitOther}},
    {"9H onto 8S", leadAndTarget("c9_H", "c8_S"), "c9_H", "c8_S", 0, {}},
    {"9H onto JH", leadAndTarget("c9_H", "cJ_H"), "c9_H", "cJ_H", 0, {}},
    {"9H onto 5S, fourteen", leadAndTarget("c9_H", "c5_S"), "c9_H", "c5_S", 0, {pairTo14}},
    {"7H onto 7S, fourteen", leadAndTarget("c7_H", "c7_S"), "c7_H", "c7_S", 0, {pairTo14}},
    {"7H onto itself", {"", {{"c7_H"}}, empties(4), {}, {{}}, {}, {}}, "c7_H", "c7_H", 0, {}},
    {"9H onto an uncovered 4S, thirteen", leadAndTarget("c9_H", "c4_S"), "c9_H", "c4_S", 0, {pyramidPair}},
    {"KH onto itself", {"", {{"cK_H"}}, empties(4), {}, {{}}, {}, {}}, "cK_H", "cK_H", 0, {pyramidPair}},
    {"KH onto another KS", leadAndTarget("cK_H", "cK_S"), "cK_H", "cK_S", 0, {}},
    {"QS onto a covered AD, thirteen", {"", {{"cA_D"}, {"cQ_S"}, {"c5_S"}}, empties(4), {}, {{}}, {}, {}},
     "cQ_S", "cA_D", 0, {}},
    {"4S onto a waste top 9H, thirteen", {"", {{"c4_S"}}, empties(4), {}, {{"c9_H"}}, {}, {}}, "c4_S",
     "c9_H", 0, {pyramidPair}},
    {"9H onto 10S of its own column", {"", {{"c9_H", "c10_S"}}, empties(4), {}, {{}}, {}, {}}, "c9_H",
     "c10_S", 0, {oneLowerOtherColour, oneLowerAnySuit}},
    {"9H onto 10H of its own column", {"", {{"c9_H", "c10_H"}}, empties(4), {}, {{}}, {}, {}}, "c9_H",
     "c10_H", 0, {oneLowerAnySuit}},
    {"9H onto 10S under another card", {"", {{"c9_H"}, {"c10_S", "c2_D"}}, empties(4), {}, {{}}, {}, {}},
     "c9_H", "c10_S", 0, {}},
    {"9H onto 10S from the waste", {"", {{"c10_S"}}, empties(4), {}, {{"c9_H"}}, {}, {}}, "c9_H", "c10_S",
     0, {oneLowerOtherColour, oneLowerAnySuit, oneLowerOtherColourOther, oneLowerAnySuitOther}},
    {"nothing selected", leadAndTarget("c9_H", "c10_S"), "", "c10_S", 0, {}},
};

TEST(RulesPerGame, OntoAColumnsTopCard) {
  checkEveryGame(kOnCard, &GameRow::onCard, cardNoColumns, [](const auto& deal, const auto& probe) {
    return canBePlacedOnCard(deal, testing::cardNamed(probe.card), numberOf(deal, probe.card));
  });
}

// 44 montana-sized columns with the given cards placed.
NameLists slots(std::initializer_list<std::pair<int, const char*>> placed) {
  // Slots count from 1, so slot 20 is columns[19]. The rows are eleven long, with first slots at
  // 1, 12, 23 and 34, and slots not named stay empty.
  NameLists columns = empties(44);
  for (const auto& [slot, name] : placed) {
    columns[static_cast<std::size_t>(slot - 1)] = {name};
  }
  return columns;
}

// These three kinds act alike while both the reserve and the stock are empty. Only the two probes
// that put a card in the reserve or in the stock tell them apart.
const std::vector<OnEmpty> kAnyWhileNothingWaits{anyCard, anyOnceReserveEmpty, anyOnceStockEmpty};

// QS from the waste is the one probe that wasteCard accepts, and KS the one for kingOnly. For
// montanaSlot the place decides: slot 12 starts the second row and takes a 2, slot 23 starts the
// third and refuses a 3. Slot 5 looks at slot 4: beside 6H only 7H fits, since 7D has the wrong
// suit and 8H is two higher, and with slot 4 empty 7H is refused too.
const std::vector<Probe<OnEmpty>> kOnEmpty = {
    {"QS from a column", {"", {{"c5_D", "cQ_S"}, {}}, empties(4), {}, {{}}, {}, {}}, "cQ_S", "", 2,
     kAnyWhileNothingWaits},
    {"KS from a column", {"", {{"c5_D", "cK_S"}, {}}, empties(4), {}, {{}}, {}, {}}, "cK_S", "", 2,
     {anyCard, anyOnceReserveEmpty, anyOnceStockEmpty, kingOnly}},
    {"QS while the reserve holds a card", {"", {{"cQ_S"}, {}}, empties(4), {}, {{}}, {}, {"-c3_D"}}, "cQ_S",
     "", 2, {anyCard, anyOnceStockEmpty}},
    {"QS while the stock holds a card", {"", {{"cQ_S"}, {}}, empties(4), {"-c3_D"}, {{}}, {}, {}}, "cQ_S",
     "", 2, {anyCard, anyOnceReserveEmpty}},
    {"QS from the waste", {"", {{"c5_D"}, {}}, empties(4), {}, {{"cQ_S"}}, {}, {}}, "cQ_S", "", 2,
     {anyCard, anyOnceReserveEmpty, anyOnceStockEmpty, wasteCard}},
    {"a 2 at a row's first slot", {"", slots({{1, "c2_S"}}), {}, {}, {}, {}, {}}, "c2_S", "", 12,
     {anyCard, anyOnceReserveEmpty, anyOnceStockEmpty, montanaSlot}},
    {"a 3 at a row's first slot", {"", slots({{1, "c3_S"}}), {}, {}, {}, {}, {}}, "c3_S", "", 23,
     kAnyWhileNothingWaits},
    {"7H right of 6H", {"", slots({{4, "c6_H"}, {20, "c7_H"}}), {}, {}, {}, {}, {}}, "c7_H", "", 5,
     {anyCard, anyOnceReserveEmpty, anyOnceStockEmpty, montanaSlot}},
    {"7D right of 6H", {"", slots({{4, "c6_H"}, {20, "c7_D"}}), {}, {}, {}, {}, {}}, "c7_D", "", 5,
     kAnyWhileNothingWaits},
    {"8H right of 6H", {"", slots({{4, "c6_H"}, {20, "c8_H"}}), {}, {}, {}, {}, {}}, "c8_H", "", 5,
     kAnyWhileNothingWaits},
    {"7H right of an empty slot", {"", slots({{20, "c7_H"}}), {}, {}, {}, {}, {}}, "c7_H", "", 5,
     kAnyWhileNothingWaits},
    {"nothing selected", {"", {{"cK_S"}, {}}, empties(4), {}, {{}}, {}, {}}, "", "", 2, {}},
};

TEST(RulesPerGame, OntoAnEmptyColumn) {
  checkEveryGame(kOnEmpty, &GameRow::onEmpty, emptyNoColumns, [](const auto& deal, const auto& probe) {
    return canBePlacedOnColumn(deal, probe.index);
  });
}

// Column 1 holds the offered card (and any cards above it) beside twelve foundations.
Layout toFoundations(std::vector<std::string> column, NameLists foundations = empties(12)) {
  // All games get the same twelve foundations here, so that indexes 5 and 9 can be asked of each
  // of them.
  return {"", {column}, foundations, {}, {{}}, {}, {}};
}

// Twelve foundations, one of them holding cards.
NameLists holding(int index, testing::Names cards) {
  NameLists foundations = empties(12);
  foundations[static_cast<std::size_t>(index - 1)] = std::move(cards);
  return foundations;
}

// Indexes 1, 5 and 9 open the groups 1-4, 5-8 and 9-12 of startCaptiveQueens, so 5S starts 1 but
// not 9; startTournament uses the first two, so AS starts 1 but not 5. With AH already on 1,
// startTournament refuses a second AH on 2, while the other Ace kinds accept it. AS with KD on it
// is refused by all, even in games where anyFaceUp lets a covered card be picked up.
const std::vector<Probe<Start>> kStart = {
    {"AS on 1", toFoundations({"cA_S"}), "cA_S", "", 1, {startAce, startAny, startTournament}},
    {"AH on 1", toFoundations({"cA_H"}), "cA_H", "", 1, {startAce, startAny, startAceOfHearts, startTournament}},
    {"KS on 1", toFoundations({"cK_S"}), "cK_S", "", 1, {startAny, startKing}},
    {"5S on 1", toFoundations({"c5_S"}), "c5_S", "", 1, {startAny, startCaptiveQueens}},
    {"KS on 5", toFoundations({"cK_S"}), "cK_S", "", 5, {startAny, startKing, startTournament}},
    {"6S on 5", toFoundations({"c6_S"}), "c6_S", "", 5, {startAny, startCaptiveQueens}},
    {"QS on 9", toFoundations({"cQ_S"}), "cQ_S", "", 9, {startAny, startCaptiveQueens}},
    {"5S on 9", toFoundations({"c5_S"}), "c5_S", "", 9, {startAny}},
    {"AS on 5", toFoundations({"cA_S"}), "cA_S", "", 5, {startAce, startAny}},
    {"AH on 2 beside another AH on 1", toFoundations({"cA_H"}, holding(1, {"cA_H"})), "cA_H", "", 2,
     {startAce, startAny, startAceOfHearts}},
    {"KH on 6 beside another KH on 5", toFoundations({"cK_H"}, holding(5, {"cK_H"})), "cK_H", "", 6,
     {startAny, startKing}},
    {"AS with a card above it", toFoundations({"cA_S", "cK_D"}), "cA_S", "", 1, {}},
    {"nothing selected", toFoundations({"cA_S"}), "", "", 1, {}},
};

TEST(RulesPerGame, OntoAnEmptyFoundation) {
  checkEveryGame(kStart, &GameRow::start, startNone, [](const auto& deal, const auto& probe) {
    return canBePlacedOnBase(deal, probe.index);
  });
}

// The answer for one pair can change with the index: 4S onto 5S suits ontoCaptiveQueens on 1 and
// ontoTournament on 5. On 1 ontoCaptiveQueens runs 5, 4, 3, 2, A, K and ends, so KS onto AS is
// accepted but QS onto KS is not, nor is 6S onto 7S, which lies outside that run. On 5 it climbs
// from 6 to J, so QS onto JS is refused. 8S onto 6S skips a value and fits no kind.
const std::vector<Probe<Onto>> kOnto = {
    {"6S onto 5S on 1", toFoundations({"c6_S"}, holding(1, {"c5_S"})), "c6_S", "", 1,
     {ontoSameSuitUp, ontoOneAwayWrapping, ontoOneUpWrapping, ontoTournament}},
    {"6H onto 5S on 1", toFoundations({"c6_H"}, holding(1, {"c5_S"})), "c6_H", "", 1,
     {ontoOneAwayWrapping, ontoOneUpWrapping}},
    {"4S onto 5S on 1", toFoundations({"c4_S"}, holding(1, {"c5_S"})), "c4_S", "", 1,
     {ontoOneAwayWrapping, ontoCaptiveQueens}},
    {"6S onto 7S on 1", toFoundations({"c6_S"}, holding(1, {"c7_S"})), "c6_S", "", 1, {ontoOneAwayWrapping}},
    {"8S onto 6S on 1", toFoundations({"c8_S"}, holding(1, {"c6_S"})), "c8_S", "", 1, {}},
    {"AS onto KS on 1", toFoundations({"cA_S"}, holding(1, {"cK_S"})), "cA_S", "", 1,
     {ontoOneAwayWrapping, ontoOneUpWrapping}},
    {"AH onto KS on 1", toFoundations({"cA_H"}, holding(1, {"cK_S"})), "cA_H", "", 1,
     {ontoOneAwayWrapping, ontoOneUpWrapping}},
    {"KS onto AS on 1", toFoundations({"cK_S"}, holding(1, {"cA_S"})), "cK_S", "", 1,
     {ontoOneAwayWrapping, ontoCaptiveQueens}},
    {"QS onto KS on 1", toFoundations({"cQ_S"}, holding(1, {"cK_S"})), "cQ_S", "", 1, {ontoOneAwayWrapping}},
    {"4S onto 5S on 5", toFoundations({"c4_S"}, holding(5, {"c5_S"})), "c4_S", "", 5,
     {ontoOneAwayWrapping, ontoTournament}},
    {"AS onto 2S on 5", toFoundations({"cA_S"}, holding(5, {"c2_S"})), "cA_S", "", 5,
     {ontoOneAwayWrapping, ontoTournament}},
    {"7S onto 6S on 5", toFoundations({"c7_S"}, holding(5, {"c6_S"})), "c7_S", "", 5,
     {ontoSameSuitUp, ontoOneAwayWrapping, ontoOneUpWrapping, ontoCaptiveQueens}},
    {"QS onto JS on 5", toFoundations({"cQ_S"}, holding(5, {"cJ_S"})), "cQ_S", "", 5,
     {ontoSameSuitUp, ontoOneAwayWrapping, ontoOneUpWrapping}},
    {"KS onto QS on 9", toFoundations({"cK_S"}, holding(9, {"cQ_S"})), "cK_S", "", 9,
     {ontoSameSuitUp, ontoOneAwayWrapping, ontoOneUpWrapping}},
    {"6S with a card above it onto 5S", toFoundations({"c6_S", "c5_D"}, holding(1, {"c5_S"})), "c6_S", "", 1,
     {}},
    {"nothing selected", toFoundations({"c6_S"}, holding(1, {"c5_S"})), "", "", 1, {}},
};

TEST(RulesPerGame, OntoAFoundationsTopCard) {
  checkEveryGame(kOnto, &GameRow::onto, ontoNone, [](const auto& deal, const auto& probe) {
    return canBePlacedOnBase(deal, probe.index);
  });
}

// Column 1 holds the run, asked from its bottom card.
Layout run(std::vector<std::string> cards) { return {"", {cards}, empties(4), {}, {{}}, {}, {}}; }

// A run holds when every neighbouring pair passes the game's link rule. 10S 9H 7S has a good first
// pair and a bad second, so a check that stopped after one pair would accept it. 9W shares the
// colour of 10S but not its suit, which parts runSameColour from runSameSuit. A face-down card
// matters to runOtherColourFaceUp but not to the suit and colour kinds. 10S alone has no pair to
// test, so even runNever accepts it.
const std::vector<Probe<Run>> kRuns = {
    {"10S 9H 8S", run({"c10_S", "c9_H", "c8_S"}), "", "c10_S", 0, {runAnySuit, runOtherColourFaceUp}},
    {"10S 9S 8S", run({"c10_S", "c9_S", "c8_S"}), "", "c10_S", 0,
     {runAnySuit, runSameColour, runSameSuit}},
    {"10S 9W 8S", run({"c10_S", "c9_W", "c8_S"}), "", "c10_S", 0, {runAnySuit, runSameColour}},
    {"10S 9H 7S", run({"c10_S", "c9_H", "c7_S"}), "", "c10_S", 0, {}},
    {"10H JH", run({"c10_H", "cJ_H"}), "", "c10_H", 0, {}},
    {"10S, face-down 9H, 8S", run({"c10_S", "-c9_H", "c8_S"}), "", "c10_S", 0, {runAnySuit}},
    {"10S, face-down 9S, 8S", run({"c10_S", "-c9_S", "c8_S"}), "", "c10_S", 0,
     {runAnySuit, runSameColour, runSameSuit}},
    {"10S alone", run({"c10_S"}), "", "c10_S", 0,
     {runAnySuit, runSameColour, runSameSuit, runNever, runOtherColourFaceUp}},
};

TEST(RulesPerGame, Runs) {
  // Every game has a run kind, so std::nullopt leaves none out, not even captivequeens, which the
  // column questions skip.
  checkEveryGame(kRuns, &GameRow::run, std::nullopt, [](const auto& deal, const auto& probe) {
    return isItStackValid(deal, testing::cardNamed(probe.card), numberOf(deal, probe.card));
  });
}

// Pick-up probes; a game that picks up the top or a run accepts the run
// probes its run rule accepts.
struct PickProbe {
  Probe<Pick> probe;
  // Points into kRuns, which is const and defined above kPicks, so it is filled first and its
  // elements never move.
  const Probe<Run>* asRun;  // null: no run is asked about
};

// The label must match one in kRuns letter for letter, as the search result is dereferenced at
// once. Renaming a run probe means renaming it in kPicks too.
const Probe<Run>& runProbe(const char* label) {
  return *std::find_if(kRuns.begin(), kRuns.end(),
                       [label](const Probe<Run>& probe) { return std::string(probe.label) == label; });
}

// For topOrRun a buried 10S depends on the game's run kind, so two probes borrow the list of the
// matching run. The last needs none: its cards break the run for every kind, and leaving topOrRun
// off its list says so. uncoveredPlace accepts a buried 10S because a pyramid place is covered by
// other places, not by cards in its own column.
const std::vector<PickProbe> kPicks = {
    {{"the top card", run({"c5_D", "c10_S"}), "", "c10_S", 0, {topOrRun, topOnly, anyFaceUp, uncoveredPlace}},
     nullptr},
    {{"10S under 9H", run({"c10_S", "c9_H", "c8_S"}), "", "c10_S", 0, {anyFaceUp, uncoveredPlace}},
     &runProbe("10S 9H 8S")},
    {{"10S under 9S", run({"c10_S", "c9_S", "c8_S"}), "", "c10_S", 0, {anyFaceUp, uncoveredPlace}},
     &runProbe("10S 9S 8S")},
    {{"10S under a card that breaks the run", run({"c10_S", "c9_H", "c7_S"}), "", "c10_S", 0,
      {anyFaceUp, uncoveredPlace}},
     nullptr},
};

TEST(RulesPerGame, PickUpFromAColumn) {
  // This loop stands apart from checkEveryGame because the expected answer can need two fields of
  // the row, pick and run.
  for (const GameRow& row : kGames) {
    if (row.pick == pickNoColumns) {
      continue;
    }
    for (const auto& [probe, asRun] : kPicks) {
      SCOPED_TRACE(std::string(row.game) + ": " + probe.label);
      const TableConfiguration deal = lay(probe.layout, row.game, probe.selected);
      // Traced for klondike_hard, a topOrRun game: its runOtherColourFaceUp is in the list of "10S
      // 9H 8S", so 10S under 9H may be picked up; it is not in the list of "10S 9S 8S", so 10S
      // under 9S may not. freecell_2suits is topOnly, so the probe's own list is used and both are
      // refused.
      const bool expected = row.pick == topOrRun && asRun != nullptr ? accepts(asRun->accepting, row.run)
                                                                      : accepts(probe.accepting, row.pick);
      EXPECT_EQ(canBePickedUp(deal, testing::cardNamed(probe.card), numberOf(deal, probe.card)), expected);
    }
  }
}

// The two places covering each pyramid place (rows of 1, 2, 3, 4 and 5).
std::vector<int> coveringPlaces(int place) {
  // A place in row r lies under place + r and place + r + 1, and the limits 1, 3, 6 and 10 are the
  // last places of the first four rows. Place 5, in row 3, lies under 8 and 9.
  if (place == 1) return {2, 3};
  if (place <= 3) return {place + 2, place + 3};
  if (place <= 6) return {place + 3, place + 4};
  if (place <= 10) return {place + 4, place + 5};
  return {};
}

TEST(RulesPerGame, APyramidPlaceIsFreeOnlyOnceBothItsCoveringPlacesAreEmpty) {
  const auto pyramid = [](int asked, const std::vector<int>& filled) {
    NameLists places = empties(15);
    places[static_cast<std::size_t>(asked - 1)] = {"cQ_S"};
    for (int place : filled) {
      // place % 9 + 2 stays within 2 to 10, so the name is always a number card: place 8 gives
      // c10_D and place 9 gives c2_D. Repeats do not matter, as only cQ_S is looked up and it
      // appears once.
      places[static_cast<std::size_t>(place - 1)] = {"c" + std::to_string(place % 9 + 2) + "_D"};
    }
    const TableConfiguration deal = build({"greatpyramid", places, {{}}, {}, {{}, {}, {}}, {}, {}});
    return canBePickedUp(deal, testing::cardNamed("cQ_S"), numberOf(deal, "cQ_S"));
  };
  for (int place = 1; place <= 15; ++place) {
    SCOPED_TRACE("place " + std::to_string(place));
    const std::vector<int> covers = coveringPlaces(place);
    std::vector<int> others;
    for (int p = 1; p <= 15; ++p) {
      if (p != place && std::find(covers.begin(), covers.end(), p) == covers.end()) {
        others.push_back(p);
      }
    }
    // Filling all the other places at once shows in a single table that none of them counts as a
    // cover.
    EXPECT_TRUE(pyramid(place, others));
    for (int cover : covers) {
      // Each cover is tried alone, so a rule that refused only when both were filled would fail
      // here.
      EXPECT_FALSE(pyramid(place, {cover})) << "covered by " << cover;
    }
  }
}

}  // namespace
}  // namespace sol
