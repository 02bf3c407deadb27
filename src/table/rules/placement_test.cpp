/*
 * Checks placement, pick-up and reveal answers game by game from one table of small deals, then
 * the fallback row, the lookup of rows by key and the hint places. For each table row, answer()
 * builds a deal of its own, selects the lead and calls the function asked for, so rows do not
 * affect one another. The shared layouts serve several rows and some later tests, so changing a
 * card in one can change many answers.
 */
#include "table/rules/placement.h"

#include <gtest/gtest.h>

#include <functional>

#include "records/card_name_test_support.h"
#include "table/rules/deal_builder_test_support.h"
#include "table/rules/rules_for.h"
#include "table/rules/hint_places.h"

namespace sol {
namespace {

using testing::build;
using testing::empties;
using testing::Layout;
using testing::NameLists;
using testing::Names;

// The thirteen cards from King down to Ace; `odd` replaces the card at `at`.
Names kingToAce(char suit, std::size_t at = 99, const std::string& odd = "") {
  // Index 0 is the King and 12 the Ace, so the default `at` of 99 replaces nothing. With 5 and
  // "c8_D" the 8S becomes 8D: the values still fall by one and only the suit breaks, which
  // spider_4suit refuses. With 3 the 10H becomes 10S, refused in spider_2suit but accepted in
  // spider_1suit.
  static const char* values[] = {"K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2", "A"};
  Names run;
  for (std::size_t i = 0; i < 13; ++i) {
    run.push_back(i == at ? odd : std::string("c") + values[i] + "_" + suit);
  }
  return run;
}

// 44 montana slots with the given cards placed.
NameLists montana(std::initializer_list<std::pair<int, const char*>> placed) {
  // Slots count from 1 and must stay within 1-44; one not named stays empty. Slot 12 starts the
  // second row of 11, so it takes 2W and refuses 5D. Slot 5 depends on slot 4: with 6H there it
  // takes 7H but not 7S, and with slot 4 empty it refuses 7H too.
  NameLists slots = empties(44);
  for (const auto& [slot, name] : placed) {
    slots[static_cast<std::size_t>(slot - 1)] = {name};
  }
  return slots;
}

enum class Ask { onCard, onBase, onColumn, stackValid, pickUp, reveal };

// onBase and onColumn read `index`, the other questions read `card`, and a row leaves the unread
// one at 0 or "". The last three questions do not depend on a selection, so their rows name none.
struct Case {
  const char* label;
  Layout layout;
  std::string selected;  // lead of the selection ("" for none)
  Ask ask;
  std::string card;      // the card asked about
  int index;             // the foundation or column asked about
  bool expected;
};

bool answer(const Case& c) {
  TableConfiguration deal = build(c.layout);
  if (!c.selected.empty()) {
    testing::select(deal, c.selected);
  }
  const CardRecord* card = c.card.empty() ? nullptr : testing::findByName(deal, c.card);
  // A card is asked for by face and number, since a face can occur twice: kTournament has AH both
  // in column 1 and on foundation 1. Rows without a card get 0, which their branches never read.
  const int number = card != nullptr ? card->number : 0;
  switch (c.ask) {
    // The selected card can itself be the target: fourteenout refuses 7D onto itself, while
    // greatpyramid accepts a King that way.
    case Ask::onCard:
      return canBePlacedOnCard(deal, testing::cardNamed(c.card), number);
    // In captivequeens, foundation 3 runs 5, 4, 3, 2, A, K and then takes nothing, while
    // foundation 5 accepts J on 10. Wraps across suits are covered too: blackhole puts AD on KS,
    // and allinrow and ants put KD on AS.
    case Ask::onBase:
      return canBePlacedOnBase(deal, c.index);
    // The lead's origin or what is left elsewhere can decide: congress and carpet accept 9S from
    // the waste but not 5D from a column, acme refuses 5D while its reserve holds a card, and
    // blockade while its stock does.
    case Ask::onColumn:
      return canBePlacedOnColumn(deal, c.index);
    // 9S, 8H, 7S alternates colours, so klondike_hard refuses it only because the 8H lies face
    // down; checker accepts its run of spades despite a face-down 8S.
    case Ask::stackValid:
      return isItStackValid(deal, testing::cardNamed(c.card), number);
    // yukon lifts 9H with the unrelated 4D above it, which klondike_hard refuses. freecell_2suits
    // refuses even the run 9H, 8S and gives up only the 8S.
    case Ask::pickUp:
      return canBePickedUp(deal, testing::cardNamed(c.card), number);
    case Ask::reveal:
      return canBeRevealed(deal, testing::cardNamed(c.card), number);
  }
  return false;
}

// After the game key a layout lists columns, foundations, stock, wastes, cells and reserve, with
// the top card last in its list; a leading "-" lays a card face down. Here 9H fits on 10S, one
// higher and black, but not on red 10D, and an empty column takes KH but not 9H.
const Layout kKlondike{"klondike_hard", {{"c10_S"}, {"c10_D"}, {"c9_H", "c8_S"}, {}, {"cK_H"}},
                       empties(4), {}, {{}}, {}, {}};
// Building goes both ways in suit: 9H fits on 10H or 8H, not on 10S. The 8H lies here twice; the
// row about another column means the one alone in column 2, as the other sits on the 9H itself.
const Layout kAlaska{"alaska", {{"c10_H"}, {"c8_H"}, {"c10_S"}, {"c9_H", "c8_H"}}, empties(4),
                     {}, {}, {}, {}};
// The 15 places form rows of 1 to 5, so 11-15 are the bottom row. AD at place 1 is covered by 2
// and 3 and can be neither target nor lifted. QS (12) makes 13 with an Ace (1), AS at place 11 or
// AH on the first waste; a King makes 13 alone.
const Layout kPyramid{"greatpyramid",
                      {{"cA_D"}, {"c2_W"}, {"c3_W"}, {}, {}, {}, {}, {}, {}, {}, {"cA_S"}, {"cQ_S"},
                       {"cK_D"}, {}, {}},
                      {{}}, {}, {{"cA_H"}, {}, {}}, {}, {}};
// Aces start foundations 1-4 and Kings 5-8, so KD may start 6 but not 3. AS may start 2 or land on
// the 2S that tops 5, while the second AH is refused on 2 with the first already on 1.
const Layout kTournament{"tournament", {{"cA_H"}, {"cK_D"}, {"cA_S"}}, {{"cA_H"}, {}, {}, {}, {"cK_S", "cQ_S", "c3_S", "c2_S"}, {}, {}, {}},
                         {}, {}, empties(8), {}};

const std::vector<Case> kCases = {
    {"klondike 9H onto 10S", kKlondike, "c9_H", Ask::onCard, "c10_S", 0, true},
    {"klondike 9H onto 10D", kKlondike, "c9_H", Ask::onCard, "c10_D", 0, false},
    {"klondike run of 9H onto empty", kKlondike, "c9_H", Ask::onColumn, "", 0, false},
    {"klondike KH onto empty", kKlondike, "cK_H", Ask::onColumn, "", 0, true},
    {"klondike onto a card that is not a top", kKlondike, "cK_H", Ask::onCard, "c9_H", 0, false},
    {"klondike nothing selected", kKlondike, "", Ask::onCard, "c10_S", 0, false},
    {"klondike nothing selected, empty column", kKlondike, "", Ask::onColumn, "", 0, false},
    {"klondike nothing selected, foundation", kKlondike, "", Ask::onBase, "", 1, false},
    {"klondike two cards onto foundation", kKlondike, "c9_H", Ask::onBase, "", 1, false},
    {"alaska 9H onto 10H", kAlaska, "c9_H", Ask::onCard, "c10_H", 0, true},
    {"alaska 9H onto 8H of another column", kAlaska, "c9_H", Ask::onCard, "c8_H", 0, true},
    {"alaska 9H onto 10S", kAlaska, "c9_H", Ask::onCard, "c10_S", 0, false},
    {"alaska own column's top", {"alaska", {{"c9_H", "c10_H"}}, empties(4), {}, {}, {}, {}},
     "c9_H", Ask::onCard, "c10_H", 0, false},
    {"fourteenout 7D onto 7S", {"fourteenout", {{"c7_D"}, {"c7_S"}}, {{}}, {}, {}, {}, {}}, "c7_D",
     Ask::onCard, "c7_S", 0, true},
    {"fourteenout card onto itself", {"fourteenout", {{"c7_D"}, {"c7_S"}}, {{}}, {}, {}, {}, {}},
     "c7_D", Ask::onCard, "c7_D", 0, false},
    {"pyramid QS with uncovered AS", kPyramid, "cQ_S", Ask::onCard, "cA_S", 0, true},
    {"pyramid QS with waste top AH", kPyramid, "cQ_S", Ask::onCard, "cA_H", 0, true},
    {"pyramid QS with covered AD", kPyramid, "cQ_S", Ask::onCard, "cA_D", 0, false},
    {"pyramid King onto itself", kPyramid, "cK_D", Ask::onCard, "cK_D", 0, true},
    {"pyramid King onto empty foundation", kPyramid, "cK_D", Ask::onBase, "", 1, true},
    {"pyramid King onto filled foundation",
     {"greatpyramid", {{"cK_D"}}, {{"cK_S"}}, {}, {{}, {}, {}}, {}, {}}, "cK_D", Ask::onBase, "", 1,
     false},
    {"pyramid place 1 uncovered once 2 and 3 are gone",
     {"greatpyramid", {{"cA_D"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"cQ_S"}}, {{}}, {}, {{}, {}, {}}, {}, {}},
     "cQ_S", Ask::onCard, "cA_D", 0, true},
    {"tournament second AH on foundation 2", kTournament, "cA_H", Ask::onBase, "", 2, false},
    {"tournament AS on foundation 2", kTournament, "cA_S", Ask::onBase, "", 2, true},
    {"tournament King never starts 1-4", kTournament, "cK_D", Ask::onBase, "", 3, false},
    {"tournament KD starts 6", kTournament, "cK_D", Ask::onBase, "", 6, true},
    {"tournament AS finishes a descending 5", kTournament, "cA_S", Ask::onBase, "", 5, true},
    {"tournament onto a column card", kTournament, "cA_S", Ask::onCard, "cK_D", 0, false},
    {"aceofhearts empty refuses AD", {"aceofhearts", {{"cA_D"}, {"cA_H"}}, {{}}, {}, {}, {}, {}},
     "cA_D", Ask::onBase, "", 1, false},
    {"aceofhearts empty takes AH", {"aceofhearts", {{"cA_D"}, {"cA_H"}}, {{}}, {}, {}, {}, {}},
     "cA_H", Ask::onBase, "", 1, true},
    {"aceofhearts AS after any King", {"aceofhearts", {{"cA_S"}}, {{"cK_D"}}, {}, {}, {}, {}},
     "cA_S", Ask::onBase, "", 1, true},
    {"allinrow KD onto AS", {"allinrow", {{"cK_D"}}, {{"cA_S"}}, {}, {}, {}, {}}, "cK_D",
     Ask::onBase, "", 1, true},
    {"blackhole AD onto KS", {"blackhole", {{"cA_D"}}, {{"cK_S"}}, {}, {}, {}, {}}, "cA_D",
     Ask::onBase, "", 1, true},
    {"ants KD onto AS", {"ants", {{"cK_D"}}, {{"cA_S"}, {}, {}, {}}, {}, {}, {}, {}}, "cK_D",
     Ask::onBase, "", 1, true},
    {"ants 5D onto AS", {"ants", {{"c5_D"}}, {{"cA_S"}, {}, {}, {}}, {}, {}, {}, {}}, "c5_D",
     Ask::onBase, "", 1, false},
    {"montana slot 12 takes a 2", {"montana", montana({{1, "c5_D"}, {3, "c2_W"}}), {}, {}, {}, {}, {}},
     "c2_W", Ask::onColumn, "", 12, true},
    {"montana slot 12 refuses a 5", {"montana", montana({{1, "c5_D"}, {3, "c2_W"}}), {}, {}, {}, {}, {}},
     "c5_D", Ask::onColumn, "", 12, false},
    {"montana slot 5 takes the successor in suit",
     {"montana", montana({{4, "c6_H"}, {9, "c7_H"}, {10, "c7_S"}}), {}, {}, {}, {}, {}}, "c7_H",
     Ask::onColumn, "", 5, true},
    {"montana slot 5 refuses another suit",
     {"montana", montana({{4, "c6_H"}, {9, "c7_H"}, {10, "c7_S"}}), {}, {}, {}, {}, {}}, "c7_S",
     Ask::onColumn, "", 5, false},
    {"montana slot 5 with slot 4 empty", {"montana", montana({{9, "c7_H"}}), {}, {}, {}, {}, {}},
     "c7_H", Ask::onColumn, "", 5, false},
    {"acme empty column with a reserve", {"acme", {{"c5_D"}, {}}, empties(4), {}, {{}}, {}, {"c9_S"}},
     "c5_D", Ask::onColumn, "", 2, false},
    {"acme empty column, reserve gone", {"acme", {{"c5_D"}, {}}, empties(4), {}, {{}}, {}, {}}, "c5_D",
     Ask::onColumn, "", 2, true},
    {"blockade empty column with a stock", {"blockade", {{"c5_D"}, {}}, empties(8), {"c9_S"}, {}, {}, {}},
     "c5_D", Ask::onColumn, "", 2, false},
    {"blockade empty column, stock gone", {"blockade", {{"c5_D"}, {}}, empties(8), {}, {}, {}, {}},
     "c5_D", Ask::onColumn, "", 2, true},
    {"congress waste card onto empty", {"congress", {{"c5_D"}, {}}, empties(8), {}, {{"c9_S"}}, {}, {}},
     "c9_S", Ask::onColumn, "", 2, true},
    {"congress column card onto empty", {"congress", {{"c5_D"}, {}}, empties(8), {}, {{"c9_S"}}, {}, {}},
     "c5_D", Ask::onColumn, "", 2, false},
    {"carpet waste card onto empty", {"carpet", {{"c5_D"}, {}}, empties(4), {}, {{"c9_S"}}, {}, {}},
     "c9_S", Ask::onColumn, "", 2, true},
    {"carpet column card onto empty", {"carpet", {{"c5_D"}, {}}, empties(4), {}, {{"c9_S"}}, {}, {}},
     "c5_D", Ask::onColumn, "", 2, false},
    {"captivequeens 5W starts 3", {"captivequeens", {}, empties(12), {}, {{"c5_W"}}, {}, {}}, "c5_W",
     Ask::onBase, "", 3, true},
    {"captivequeens 6W does not start 3", {"captivequeens", {}, empties(12), {}, {{"c6_W"}}, {}, {}},
     "c6_W", Ask::onBase, "", 3, false},
    {"captivequeens KW after AW", {"captivequeens", {}, {{}, {}, {"c5_W", "c4_W", "c3_W", "c2_W", "cA_W"}}, {}, {{"cK_W"}}, {}, {}},
     "cK_W", Ask::onBase, "", 3, true},
    {"captivequeens nothing after the King",
     {"captivequeens", {}, {{}, {}, {"c5_W", "c4_W", "c3_W", "c2_W", "cA_W", "cK_W"}}, {}, {{"cQ_W"}}, {}, {}},
     "cQ_W", Ask::onBase, "", 3, false},
    {"captivequeens 6 up to J", {"captivequeens", {}, {{}, {}, {}, {}, {"c10_D"}}, {}, {{"cJ_D"}}, {}, {}},
     "cJ_D", Ask::onBase, "", 5, true},
    {"captivequeens Queen alone", {"captivequeens", {}, {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"cQ_D"}}, {}, {{"cQ_S"}}, {}, {}},
     "cQ_S", Ask::onBase, "", 11, false},
    {"captivequeens Queen starts 11", {"captivequeens", {}, empties(12), {}, {{"cQ_S"}}, {}, {}},
     "cQ_S", Ask::onBase, "", 11, true},
    {"spider_4suit one-suit run", {"spider_4suit", {kingToAce('S')}, {{}}, {}, {}, {}, {}}, "", Ask::stackValid,
     "cK_S", 0, true},
    {"spider_4suit mixed run", {"spider_4suit", {kingToAce('S', 5, "c8_D")}, {{}}, {}, {}, {}, {}}, "",
     Ask::stackValid, "cK_S", 0, false},
    {"spider_2suit all hearts", {"spider_2suit", {kingToAce('H')}, {{}}, {}, {}, {}, {}}, "",
     Ask::stackValid, "cK_H", 0, true},
    {"spider_2suit hearts and spades", {"spider_2suit", {kingToAce('H', 3, "c10_S")}, {{}}, {}, {}, {}, {}},
     "", Ask::stackValid, "cK_H", 0, false},
    {"spider_1suit mixed suits", {"spider_1suit", {kingToAce('H', 3, "c10_S")}, {{}}, {}, {}, {}, {}},
     "", Ask::stackValid, "cK_H", 0, true},
    {"checker run through a face-down card", {"checker", {{"c9_S", "-c8_S", "c7_S"}}, {{}}, {}, {}, empties(4), {}},
     "", Ask::stackValid, "c9_S", 0, true},
    {"klondike run through a face-down card", {"klondike_hard", {{"c9_S", "-c8_H", "c7_S"}}, empties(4), {}, {{}}, {}, {}},
     "", Ask::stackValid, "c9_S", 0, false},
    {"captivequeens runs never", {"captivequeens", {{"c9_S", "c8_S"}}, {}, {}, {}, {}, {}}, "",
     Ask::stackValid, "c9_S", 0, false},
    {"klondike picks up a run", kKlondike, "", Ask::pickUp, "c9_H", 0, true},
    {"freecell never a run", {"freecell_2suits", {{"c9_H", "c8_S"}}, empties(4), {}, {}, empties(4), {}},
     "", Ask::pickUp, "c9_H", 0, false},
    {"freecell top card", {"freecell_2suits", {{"c9_H", "c8_S"}}, empties(4), {}, {}, empties(4), {}},
     "", Ask::pickUp, "c8_S", 0, true},
    {"yukon any face-up card", {"yukon", {{"-c2_D", "c9_H", "c4_D"}}, empties(4), {}, {}, {}, {}}, "",
     Ask::pickUp, "c9_H", 0, true},
    {"klondike not a run", {"klondike_hard", {{"c9_H", "c4_D"}}, empties(4), {}, {{}}, {}, {}}, "",
     Ask::pickUp, "c9_H", 0, false},
    {"flowergarden a run that is not the top", {"flowergarden", {{"c9_H", "c8_H"}}, empties(4), {}, {}, {}, {}},
     "", Ask::pickUp, "c9_H", 0, false},
    {"pyramid covered place", kPyramid, "", Ask::pickUp, "cA_D", 0, false},
    {"pyramid uncovered place", kPyramid, "", Ask::pickUp, "cQ_S", 0, true},
    {"acme reserve top turns", {"acme", {{}}, empties(4), {}, {{}}, {}, {"-c2_D", "-c3_D"}}, "",
     Ask::reveal, "c3_D", 0, true},
    {"acme reserve below the top does not", {"acme", {{}}, empties(4), {}, {{}}, {}, {"-c2_D", "-c3_D"}},
     "", Ask::reveal, "c2_D", 0, false},
    {"column top turns", {"klondike_hard", {{"-c2_D", "-c3_D"}}, empties(4), {}, {{}}, {}, {}}, "",
     Ask::reveal, "c3_D", 0, true},
    {"column card below the top does not", {"klondike_hard", {{"-c2_D", "-c3_D"}}, empties(4), {}, {{}}, {}, {}},
     "", Ask::reveal, "c2_D", 0, false},
};

TEST(Placement, AnswersEachGamesQuestions) {
  for (const auto& c : kCases) {
    // EXPECT lets the loop go on after a mismatch, and the label tells which row failed.
    EXPECT_EQ(answer(c), c.expected) << c.label;
  }
}

TEST(Placement, ADealWithoutAGameTakesTheDefaultRow) {
  const GameRules& rules = rulesFor(std::nullopt);
  // Comparing addresses proves it is the very same row, not one with equal contents.
  EXPECT_EQ(&rules, &defaultRules());
  Layout layout = kKlondike;
  layout.game = "no_such_game";
  TableConfiguration deal = build(layout);
  testing::select(deal, "c9_H");
  // The numbers are written out here instead of looked up: 10S and 10D are the first and second
  // cards of the layout, so a card put before them in kKlondike would upset both lines.
  EXPECT_TRUE(canBePlacedOnCard(deal, testing::cardNamed("c10_S"), 1));
  EXPECT_FALSE(canBePlacedOnCard(deal, testing::cardNamed("c10_D"), 2));
}

TEST(Placement, EveryGameOfTheMenuHasItsOwnRow) {
  // A row carries its own key, so a key that led to some other row would show up here.
  for (const char* key : {"klondike_medium", "montana", "captivequeens", "road", "spiderette"}) {
    EXPECT_EQ(rulesFor(gameFromKey(key)).key, key);
  }
}

TEST(HintPlaces, ListColumnsFoundationsCellsInOrder) {
  // AH is held from column 2. 10S refuses it, and so does its own place; column 3 is empty and
  // takes it. Foundation 1 is empty and starts with an Ace, foundation 2 shows KD and refuses.
  // Cell 1 is free and cell 2 is taken, which leaves three places.
  TableConfiguration deal = build({"freecell_2suits", {{"c10_S"}, {"cA_H"}, {}}, {{}, {"cK_D"}}, {},
                                   {}, {{}, {"c3_W"}}, {}});
  testing::select(deal, "cA_H");
  const std::vector<HintPlace> expected{{HintPlace::Kind::columnSlot, 3, {}, 0},
                                        {HintPlace::Kind::baseSlot, 1, {}, 0},
                                        {HintPlace::Kind::cellSlot, 1, {}, 0}};
  EXPECT_EQ(legalDestinations(deal), expected);
  // Only the selection goes; the open slots remain, so the empty result comes from the missing
  // selection alone.
  deal.moveStack.clear();
  EXPECT_TRUE(legalDestinations(deal).empty());
}

TEST(HintPlaces, PyramidMarksWasteTops) {
  TableConfiguration deal = build(kPyramid);
  testing::select(deal, "cQ_S");
  const auto places = legalDestinations(deal);
  // AS at place 11 and AH on waste 1 are the only partners: AD is covered, the empty places and
  // the foundation refuse a Queen, and the other wastes are empty. ASSERT stops the test here,
  // since indexing a shorter list below would run past its end.
  ASSERT_EQ(places.size(), 2U);
  EXPECT_EQ(places[0].face, testing::cardNamed("cA_S"));
  EXPECT_EQ(places[1].face, testing::cardNamed("cA_H"));
  // This 1 is the waste's number, not column 1 where AD lies; both places have Kind::card, so only
  // the face tells them apart.
  EXPECT_EQ(places[1].index, 1);
}

}  // namespace
}  // namespace sol
