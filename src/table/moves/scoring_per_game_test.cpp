// Every game's points and experience, earned by real moves: each row plays
// one small move in one game and expects the events it books and what they
// are worth in that game by its scoring sheet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/points/points_table_test_support.h"
#include "records/card_name_test_support.h"
#include "table/followup/follow_up.h"
#include "table/moves/table_touch.h"
#include "table/rules/deal_builder_test_support.h"
#include "table/rules/table_fixture_test_support.h"

namespace sol {
namespace {

using testing::build;
using testing::kingToAce;
using testing::empties;
using testing::Layout;
using testing::NameLists;
using Slot = TouchTarget::Kind;

// One scenario shared by the rows of several games. The layout leaves the game name empty because
// each row puts its own name into a copy, so a change to one layout reaches every row that uses
// it. When selected is empty the touch is made with nothing held.
struct Move {
  const char* label;
  Layout layout;         // the game is filled in per row
  std::string selected;  // "" for none
  Slot touched;          // Slot::card: the card `card`; otherwise that slot
  std::string card;
  int index;
  bool followUp = false;  // the move is the follow-up that clears finished runs
};

// Slots are counted from one while the vector is counted from zero, so places[1] puts the 2 of
// spades in slot 2, and kMontanaTwo then aims at the empty slot 12, which is places[11].
NameLists montanaPlaces() {
  NameLists places = empties(44);
  places[1] = {"c2_S"};
  return places;
}

// A leading minus marks a face-down card, and the last name in a column is its top. The 9 of
// hearts therefore covers the 5 of spades, and touching it with nothing selected turns it up.
const Move kReveal{"turn up a face-down top", {"", {{"c5_S", "-c9_H"}, {"c2_D"}}, empties(4), {}, {{}}, {}, {}},
                   "", Slot::card, "c9_H", 0};
// Here the face-down card lies in the last layout field, the reserve, so the turn-up goes through
// the reserve branch rather than a column.
const Move kRevealReserve{"turn up the reserve's top", {"", {{"c5_S"}}, empties(4), {}, {{}}, {}, {"-c9_H"}}, "",
                          Slot::card, "c9_H", 0};
// The Ace must be the last name in its column to be free to leave; the 5 under it stays behind.
const Move kAceHome{"an Ace to a foundation", {"", {{"c5_S", "cA_S"}}, empties(4), {}, {{}}, empties(4), {}},
                    "cA_S", Slot::baseSlot, "", 1};
// This layout has a single foundation, and the card is the Ace of hearts, which is why the
// four-foundation kAceHome is not reused for this game.
const Move kAceOfHeartsHome{"the Ace of hearts to the foundation", {"", {{"cA_H"}}, empties(1), {}, {}, {}, {}},
                            "cA_H", Slot::baseSlot, "", 1};
// The 6 of hearts goes onto a 5 of spades, so neither suit nor colour agrees. It fits only games
// whose foundations go by rank alone.
const Move kNextToFoundation{"a card next to the foundation's", {"", {{"c6_H"}}, {{"c5_S"}, {}, {}, {}}, {}, {}, {}, {}},
                             "c6_H", Slot::baseSlot, "", 1};
// The foundation starts empty, so the row using this checks a game in which a 5 may open one.
const Move kFiveHome{"a 5 from the waste to a foundation", {"", {}, empties(12), {}, {{"c5_S"}}, {}, {}}, "c5_S",
                     Slot::baseSlot, "", 1};
// The King is both the selection and the touched card, which is how a card worth the full sum by
// itself leaves without a partner.
const Move kKingAlone{"a King offered onto itself", {"", {{"cK_D"}}, {{}}, {}, {{}, {}, {}}, {}, {}}, "cK_D",
                      Slot::card, "cK_D", 0};
// Seven and seven make 14. Both cards leave, yet the row expects a single foundation event for the
// pair.
const Move kPairOf14{"a pair of sevens", {"", {{"c7_D"}, {"c7_S"}}, {{}}, {}, {}, {}, {}}, "c7_D", Slot::card,
                     "c7_S", 0};
// With followUp set, no touch is made, so the selected, touched, card and index values are not
// read. The first column holds thirteen spades from King to Ace, and the 3 of hearts keeps the
// second column out of it.
const Move kFinishedRun{"a finished run leaves", {"", {kingToAce("S"), {"c3_H"}}, {{}}, {}, {}, {}, {}}, "",
                        Slot::card, "", 0, true};
// A red 9 on a black 10, for games that build columns down in alternating colours.
const Move kOntoOtherColour{"9H onto 10S", {"", {{"c9_H"}, {"c10_S"}}, empties(4), {}, {{}}, empties(4), {}},
                            "c9_H", Slot::card, "c10_S", 0};
// Spade on spade, for games where the colours of kOntoOtherColour would not fit or where suit
// matters.
const Move kOntoSameSuit{"9S onto 10S", {"", {{"c9_S"}, {"c10_S"}}, empties(4), {}, {{}}, empties(4), {}}, "c9_S",
                         Slot::card, "c10_S", 0};
// A cell takes one card only, so the selection is a single card.
const Move kIntoCell{"a card into an empty cell", {"", {{"c9_S"}}, empties(4), {}, {}, empties(4), {}}, "c9_S",
                     Slot::cellSlot, "", 1};
// The 5 below the Queen keeps the source column from becoming empty, and index 2 names the empty
// second column. The Queen stands for any card that is not a King, since the two are booked under
// different names.
const Move kQueenToEmpty{"a Queen onto an empty column", {"", {{"c5_D", "cQ_S"}, {}}, empties(4), {}, {{}}, {}, {}},
                         "cQ_S", Slot::columnSlot, "", 2};
// The same table with a King, which some games book as king_moved, some leave unbooked and others
// do not list here at all.
const Move kKingToEmpty{"a King onto an empty column", {"", {{"c5_D", "cK_S"}, {}}, empties(4), {}, {{}}, {}, {}},
                        "cK_S", Slot::columnSlot, "", 2};
// Two stock cards for two columns, so the deal puts one card on each and books added_to_tableau
// twice. The touched 3 of diamonds is the last name in the stock, its top.
const Move kStockOntoColumns{"the stock dealt onto the columns",
                             {"", {{"c5_S"}, {"c6_H"}}, empties(4), {"-c2_D", "-c3_D"}, {}, {}, {}}, "", Slot::card,
                             "c3_D", 0};
// Coming from the waste adds a second event after card_moved, because the card is new to the
// columns.
const Move kWasteOntoOtherColour{"9H from the waste onto 10S", {"", {{"c10_S"}}, empties(4), {}, {{"c9_H"}}, {}, {}},
                                 "c9_H", Slot::card, "c10_S", 0};
const Move kWasteOntoSameSuit{"9S from the waste onto 10S", {"", {{"c10_S"}}, empties(4), {}, {{"c9_S"}}, {}, {}},
                              "c9_S", Slot::card, "c10_S", 0};
// Whether card_moved comes before added_to_tableau here depends on the game: fourtyandeight
// expects both, acme only the second.
const Move kWasteOntoEmpty{"a Queen from the waste onto an empty column",
                           {"", {{"c5_D"}, {}}, empties(4), {}, {{"cQ_S"}}, {}, {}}, "cQ_S", Slot::columnSlot, "", 2};
const Move kMontanaTwo{"a 2 to a row's first slot", {"", montanaPlaces(), {}, {}, {}, {}, {}}, "c2_S",
                       Slot::columnSlot, "", 12};

// These names are compared as plain text with the ones the move code books, so both sides must
// change together.
const char* const kRevealed = "table_card_revealed";
const char* const kToFoundation = "adding_card_foundation";
const char* const kRunHome = "adding_stack_foundation";
// Covers a card onto another card, into a cell and, in games that score it, a card other than a
// King onto an empty column.
const char* const kMoved = "card_moved";
const char* const kKingMoved = "king_moved";
const char* const kToTableau = "added_to_tableau";

// The move is held by reference, so it must name one of the constants above, which live as long as
// the program.
struct Row {
  const char* game;
  const Move& move;
  // The order counts, since the whole list is compared: a waste card placed on a column card books
  // card_moved first, then added_to_tableau.
  std::vector<std::string> events;
};

// An empty event list is a real expectation: the move must be accepted and still change neither
// points nor experience. The same King onto an empty column books nothing in klondike_hard but
// king_moved in freecell_2suits.
const std::vector<Row> kRows = {
    {"klondike_hard", kReveal, {kRevealed}},
    {"klondike_hard", kAceHome, {kToFoundation}},
    {"klondike_hard", kOntoOtherColour, {kMoved}},
    {"klondike_hard", kKingToEmpty, {}},
    {"klondike_hard", kWasteOntoOtherColour, {kMoved, kToTableau}},
    {"freecell_2suits", kAceHome, {kToFoundation}},
    {"freecell_2suits", kOntoOtherColour, {kMoved}},
    {"freecell_2suits", kIntoCell, {kMoved}},
    {"freecell_2suits", kQueenToEmpty, {kMoved}},
    {"freecell_2suits", kKingToEmpty, {kKingMoved}},
    {"spider_1suit", kReveal, {kRevealed}},
    {"spider_1suit", kFinishedRun, {kRunHome}},
    {"spider_1suit", kOntoSameSuit, {kMoved}},
    {"spider_1suit", kQueenToEmpty, {kMoved}},
    {"spider_1suit", kStockOntoColumns, {kToTableau, kToTableau}},
    {"klondike_medium", kReveal, {kRevealed}},
    {"klondike_medium", kAceHome, {kToFoundation}},
    {"klondike_medium", kOntoOtherColour, {kMoved}},
    {"klondike_medium", kWasteOntoOtherColour, {kMoved, kToTableau}},
    {"spider_2suit", kReveal, {kRevealed}},
    {"spider_2suit", kFinishedRun, {kRunHome}},
    {"spider_2suit", kOntoSameSuit, {kMoved}},
    {"spider_2suit", kKingToEmpty, {kKingMoved}},
    {"spider_2suit", kStockOntoColumns, {kToTableau, kToTableau}},
    {"alaska", kReveal, {kRevealed}},
    {"alaska", kAceHome, {kToFoundation}},
    {"alaska", kOntoSameSuit, {kMoved}},
    {"alaska", kKingToEmpty, {}},
    {"yukon", kReveal, {kRevealed}},
    {"yukon", kAceHome, {kToFoundation}},
    {"yukon", kOntoOtherColour, {kMoved}},
    {"acme", kRevealReserve, {kRevealed}},
    {"acme", kAceHome, {kToFoundation}},
    {"acme", kOntoSameSuit, {kMoved}},
    {"acme", kWasteOntoSameSuit, {kMoved, kToTableau}},
    {"acme", kWasteOntoEmpty, {kToTableau}},
    {"acme", kQueenToEmpty, {}},
    {"allinrow", kReveal, {kRevealed}},
    {"allinrow", kNextToFoundation, {kToFoundation}},
    {"acme_2", kReveal, {kRevealed}},
    {"acme_2", kRevealReserve, {kRevealed}},
    {"acme_2", kAceHome, {kToFoundation}},
    {"acme_2", kOntoOtherColour, {kMoved}},
    {"acme_2", kWasteOntoOtherColour, {kMoved, kToTableau}},
    {"blackhole", kReveal, {kRevealed}},
    {"blackhole", kNextToFoundation, {kToFoundation}},
    {"stonewall", kReveal, {kRevealed}},
    {"stonewall", kAceHome, {kToFoundation}},
    {"stonewall", kOntoOtherColour, {kMoved}},
    {"stonewall", kQueenToEmpty, {kMoved}},
    {"stonewall", kKingToEmpty, {kKingMoved}},
    {"flowergarden", kReveal, {kRevealed}},
    {"flowergarden", kAceHome, {kToFoundation}},
    {"flowergarden", kOntoSameSuit, {kMoved}},
    {"flowergarden", kQueenToEmpty, {kMoved}},
    {"tournament", kReveal, {kRevealed}},
    {"tournament", kAceHome, {kToFoundation}},
    {"tournament", kIntoCell, {kMoved}},
    {"tournament", kStockOntoColumns, {kToTableau, kToTableau}},
    {"fourteenout", kReveal, {kRevealed}},
    {"fourteenout", kPairOf14, {kToFoundation}},
    {"ants", kReveal, {kRevealed}},
    {"ants", kNextToFoundation, {kToFoundation}},
    {"ants", kStockOntoColumns, {kToTableau, kToTableau}},
    {"spiderette", kReveal, {kRevealed}},
    {"spiderette", kFinishedRun, {kRunHome}},
    {"spiderette", kAceHome, {kToFoundation}},
    {"spiderette", kOntoSameSuit, {kMoved}},
    {"spiderette", kQueenToEmpty, {kMoved}},
    {"spiderette", kStockOntoColumns, {kToTableau, kToTableau}},
    {"fourtyandeight", kReveal, {kRevealed}},
    {"fourtyandeight", kAceHome, {kToFoundation}},
    {"fourtyandeight", kOntoSameSuit, {kMoved}},
    {"fourtyandeight", kWasteOntoSameSuit, {kMoved, kToTableau}},
    {"fourtyandeight", kWasteOntoEmpty, {kMoved, kToTableau}},
    {"spider_4suit", kReveal, {kRevealed}},
    {"spider_4suit", kFinishedRun, {kRunHome}},
    {"spider_4suit", kOntoSameSuit, {kMoved}},
    {"spider_4suit", kQueenToEmpty, {kMoved}},
    {"spider_4suit", kStockOntoColumns, {kToTableau, kToTableau}},
    {"congress", kReveal, {kRevealed}},
    {"congress", kAceHome, {kToFoundation}},
    {"congress", kOntoSameSuit, {kMoved}},
    {"congress", kWasteOntoSameSuit, {kMoved, kToTableau}},
    {"congress", kWasteOntoEmpty, {kToTableau}},
    {"aceofhearts", kReveal, {kRevealed}},
    {"aceofhearts", kAceOfHeartsHome, {kToFoundation}},
    {"aceofhearts", kOntoSameSuit, {kMoved}},
    {"aceofhearts", kStockOntoColumns, {kToTableau, kToTableau}},
    {"canister", kReveal, {kRevealed}},
    {"canister", kAceHome, {kToFoundation}},
    {"canister", kOntoSameSuit, {kMoved}},
    {"canister", kQueenToEmpty, {kMoved}},
    {"penguin", kReveal, {kRevealed}},
    {"penguin", kAceHome, {kToFoundation}},
    {"penguin", kOntoSameSuit, {kMoved}},
    {"penguin", kIntoCell, {kMoved}},
    {"penguin", kQueenToEmpty, {kMoved}},
    {"unlimited", kReveal, {kRevealed}},
    {"unlimited", kAceHome, {kToFoundation}},
    {"unlimited", kOntoSameSuit, {kMoved}},
    {"unlimited", kWasteOntoSameSuit, {kMoved, kToTableau}},
    {"unlimited", kWasteOntoEmpty, {kMoved, kToTableau}},
    {"unlimited", kKingToEmpty, {kKingMoved}},
    {"checker", kReveal, {kRevealed}},
    {"checker", kFinishedRun, {kRunHome}},
    {"checker", kOntoSameSuit, {kMoved}},
    {"checker", kIntoCell, {kMoved}},
    {"checker", kKingToEmpty, {}},
    {"checker", kStockOntoColumns, {kToTableau, kToTableau}},
    {"greatpyramid", kReveal, {kRevealed}},
    {"greatpyramid", kKingAlone, {kToFoundation}},
    {"bigforty", kReveal, {kRevealed}},
    {"bigforty", kAceHome, {kToFoundation}},
    {"bigforty", kOntoSameSuit, {kMoved}},
    {"bigforty", kWasteOntoSameSuit, {kMoved, kToTableau}},
    {"bigforty", kWasteOntoEmpty, {kToTableau}},
    {"bigforty", kQueenToEmpty, {}},
    {"blockade", kReveal, {kRevealed}},
    {"blockade", kAceHome, {kToFoundation}},
    {"blockade", kOntoSameSuit, {kMoved}},
    {"blockade", kQueenToEmpty, {}},
    {"blockade", kStockOntoColumns, {kToTableau, kToTableau}},
    {"captivequeens", kFiveHome, {kToFoundation}},
    {"carpet", kReveal, {kRevealed}},
    {"carpet", kAceHome, {kToFoundation}},
    {"carpet", kWasteOntoEmpty, {kToTableau}},
    {"road", kReveal, {kRevealed}},
    {"road", kAceHome, {kToFoundation}},
    {"road", kOntoSameSuit, {kMoved}},
    {"road", kQueenToEmpty, {}},
    {"montana", kReveal, {kRevealed}},
    {"montana", kMontanaTwo, {}},
};

// Experience is checked as a gain over this value, so 100 itself has no effect on what a row
// expects.
constexpr int kStartExperience = 100;

// The deal, the sink, the play handle and the experience counter come from the fixture and are
// reused by each row.
struct ScoringPerGame : testing::TableFixture {
  TableChange make(const Move& move) {
    // Finished runs are cleared by a call of their own, not by a touch, so this case must return
    // before any target is built.
    if (move.followUp) {
      return removeFullColumns(deal, sink);
    }
    // The selection is set up front, so the one touch below is already the drop and its change
    // describes just the move.
    if (!move.selected.empty()) {
      testing::select(deal, move.selected);
    }
    if (move.touched != Slot::card) {
      return onTableTouch(play, TouchTarget::slot(move.touched, move.index));
    }
    // A touch names a card by face and number, and the number is known only after the layout is
    // built. If the name is not found, 0 is passed instead of reading through a null pointer.
    const CardRecord* card = testing::findByName(deal, move.card);
    return onTableTouch(play, TouchTarget::card(testing::cardNamed(move.card), card != nullptr ? card->number : 0));
  }
};

TEST_F(ScoringPerGame, EachMoveBooksItsEventsAtTheGamesWorth) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.game) + ": " + row.move.label);
    // A copy is needed because the move is constant and other rows use it with other games.
    Layout layout = row.move.layout;
    layout.game = row.game;
    deal = build(layout);
    // All rows run in one test, so without this reset the gains of earlier rows would be counted
    // again.
    experience = kStartExperience;
    const TableChange change = make(row.move);
    // Needed for the rows without events: a refused move books nothing either and would otherwise
    // pass them.
    EXPECT_NE(change.kind, TableChange::Kind::illegal);
    EXPECT_EQ(change.scoreEvents, row.events);
    // The worth is summed per event, so an event listed twice counts twice, as in the stock deal
    // onto two columns.
    testing::Worth expected;
    for (const std::string& event : row.events) {
      expected.points += testing::worthOf(row.game, event).points;
      expected.experience += testing::worthOf(row.game, event).experience;
    }
    EXPECT_EQ(deal.currentScore, expected.points);
    EXPECT_EQ(experience - kStartExperience, expected.experience);
  }
}

}  // namespace
}  // namespace sol
