/*
 * Plays touches on small hand-built deals and checks both the returned TableChange and the deal
 * left behind. The table of move attempts runs through one loop: build the layout, select a card,
 * touch a target, compare the change, then undo a landed move and compare the whole deal with its
 * state before the touch. The other tests cover what that loop leaves out, such as shaken cards,
 * touches with nothing selected, selections that no longer match the deal, and the reshuffle slot.
 * They share the fixture's deal, which a touch changes in place, so it is rebuilt before each use.
 */
#include "table/moves/table_touch.h"

#include <gtest/gtest.h>

#include "records/card_name_test_support.h"
#include "table/rules/deal_builder_test_support.h"
#include "table/rules/table_fixture_test_support.h"
#include "table/rules/zones.h"
#include "table/undo/undo_chain.h"

namespace sol {
namespace {

using testing::build;
using testing::empties;
using testing::Layout;
using Kind = TableChange::Kind;
using Slot = TouchTarget::Kind;

// Where a card lies, as a short text: "column 2", "base 1", "cell 1", "waste 1", ...
std::string where(const TableConfiguration& deal, const CardRecord& card) {
  // Positions count from 1 and 0 means "not in this zone", so the first field above 0 names the
  // zone.
  const CardPosition at = returnCardPosition(deal, card.face, card.number);
  if (at.column > 0) return "column " + std::to_string(at.column);
  if (at.base > 0) return "base " + std::to_string(at.base);
  if (at.emptyCell > 0) return "cell " + std::to_string(at.emptyCell);
  if (at.shownPile > 0) return "waste " + std::to_string(at.shownPile);
  if (at.reserve > 0) return "reserve";
  return at.pile > 0 ? "stock" : "nowhere";
}

// A touch written by card name, so that it can stand in a static table before any deal exists.
// Fixture::target turns it into a TouchTarget later, because a card's number depends on the layout
// it is built from.
struct Touch {
  Slot kind = Slot::card;
  std::string card;  // for Slot::card
  int index = 0;     // for slots
};

// One move attempt and its expected outcome. Rows that expect Kind::moved name a place in
// leadEndsIn; rows that expect an illegal or deselected result leave it empty, and the loop uses
// that to choose between its two kinds of check.
struct Case {
  const char* label;
  Layout layout;
  std::string selected;
  Touch touch;
  Kind kind;
  // Compared exactly and in order, so an empty list asserts that no score event is raised, even
  // for a move that lands.
  std::vector<std::string> events;
  std::string leadEndsIn;  // "" when the table must stay as it was
};

struct Fixture : testing::TableFixture {

  // Call this after the deal is built: the card's number is looked up in the current deal, and the
  // first card of that name wins.
  TouchTarget target(const Touch& touch) const {
    if (touch.kind != Slot::card) {
      return TouchTarget::slot(touch.kind, touch.index);
    }
    const CardRecord* card = testing::findByName(deal, touch.card);
    // Built cards are numbered from 1, so the fallback 0 matches none of them.
    return TouchTarget::card(testing::cardNamed(touch.card), card != nullptr ? card->number : 0);
  }
};

// Column 4 is the empty one. Numbers follow writing order: 10S is 1, the face-down 4D is 3, 9H is
// 4, the stock's 3S is 7 and the waste top 2D is 9.
const Layout kKlondike{"klondike_hard", {{"c10_S"}, {"c10_D"}, {"-c4_D", "c9_H"}, {}, {"cK_H"}},
                       {{"cA_D"}, {}, {}, {}}, {"-c3_S"}, {{"c7_S", "c2_D"}}, {}, {}};
// Column 3 is empty and cell 2 holds the 5D while cell 1 is free, so the rows can try both a free
// and a held cell.
const Layout kFreecell{"freecell_2suits", {{"c9_H", "c8_S"}, {"cK_D"}, {}, {"c10_S"}},
                       empties(4), {}, {}, {{}, {"c5_D"}, {}, {}}, {}};
const Layout kFortyEight{"fourtyandeight", {{"c10_S"}, {}}, empties(8), {}, {{"c9_S"}}, {}, {}};
// Each column list is one place of the pyramid, with rows of 1 to 5 places making 15. The Ace of
// diamonds in place 1 lies under places 2 and 3, which makes it the covered partner; the Ace of
// spades, Queen and King start the last row at place 11.
const Layout kPyramid{"greatpyramid",
                      {{"cA_D"}, {"c2_W"}, {"c3_W"}, {}, {}, {}, {}, {}, {}, {}, {"cA_S"}, {"cQ_S"},
                       {"cK_D"}, {}, {}},
                      {{}}, {}, {{"cA_H"}, {}, {}}, {}, {}};

// Slot indexes count from 1. Pairs go by their sum: Queen and Ace make 12 + 1 = 13 in the pyramid,
// and two sevens make 14 in fourteenout. The stonewall Ace ends in base 4, the last of four empty
// foundations, where the klondike rows use the foundation that already holds the suit's Ace.
const std::vector<Case> kMoves = {
    {"klondike 9H onto 10S", kKlondike, "c9_H", {Slot::card, "c10_S"}, Kind::moved, {"card_moved"}, "column 1"},
    {"klondike 9H onto 10D", kKlondike, "c9_H", {Slot::card, "c10_D"}, Kind::illegal, {}, ""},
    {"klondike King to an empty column raises nothing", kKlondike, "cK_H", {Slot::columnSlot, "", 4},
     Kind::moved, {}, "column 4"},
    {"klondike 9H to an empty column", kKlondike, "c9_H", {Slot::columnSlot, "", 4}, Kind::illegal, {}, ""},
    {"klondike waste 2D onto the Ace", kKlondike, "c2_D", {Slot::card, "cA_D"}, Kind::moved,
     {"adding_card_foundation"}, "base 1"},
    {"klondike waste 2D twice", kKlondike, "c2_D", {Slot::card, "c2_D"}, Kind::moved,
     {"adding_card_foundation"}, "base 1"},
    {"klondike onto the stock", kKlondike, "c9_H", {Slot::card, "c3_S"}, Kind::illegal, {}, ""},
    {"klondike onto a face-down card", kKlondike, "c9_H", {Slot::card, "c4_D"}, Kind::illegal, {}, ""},
    {"klondike onto a waste slot", kKlondike, "c9_H", {Slot::unnamedSlot, "", 1}, Kind::illegal, {}, ""},
    {"klondike onto a non-empty column's slot", kKlondike, "cK_H", {Slot::columnSlot, "", 1},
     Kind::illegal, {}, ""},
    {"klondike back onto its own column's slot", kKlondike, "cK_H", {Slot::columnSlot, "", 5},
     Kind::deselected, {}, ""},
    {"freecell King to an empty column", kFreecell, "cK_D", {Slot::columnSlot, "", 3}, Kind::moved,
     {"king_moved"}, "column 3"},
    {"freecell cell card onto a column", kFreecell, "c5_D", {Slot::columnSlot, "", 3}, Kind::moved,
     {"card_moved"}, "column 3"},
    {"freecell one card to a cell", kFreecell, "c8_S", {Slot::cellSlot, "", 1}, Kind::moved,
     {"card_moved"}, "cell 1"},
    {"freecell no card into a held cell", kFreecell, "c8_S", {Slot::cellSlot, "", 2}, Kind::illegal, {}, ""},
    {"freecell 9H onto 10S", kFreecell, "c8_S", {Slot::card, "c9_H"}, Kind::illegal, {}, ""},
    {"fourtyandeight waste onto a column card", kFortyEight, "c9_S", {Slot::card, "c10_S"}, Kind::moved,
     {"card_moved", "added_to_tableau"}, "column 1"},
    {"fourtyandeight waste onto an empty column", kFortyEight, "c9_S", {Slot::columnSlot, "", 2},
     Kind::moved, {"card_moved", "added_to_tableau"}, "column 2"},
    {"pyramid pair with a waste top", kPyramid, "cQ_S", {Slot::card, "cA_H"}, Kind::moved,
     {"adding_card_foundation"}, "base 1"},
    {"pyramid pair in the pyramid", kPyramid, "cQ_S", {Slot::card, "cA_S"}, Kind::moved,
     {"adding_card_foundation"}, "base 1"},
    {"pyramid covered partner", kPyramid, "cQ_S", {Slot::card, "cA_D"}, Kind::illegal, {}, ""},
    {"pyramid lone King", kPyramid, "cK_D", {Slot::card, "cK_D"}, Kind::moved, {"adding_card_foundation"},
     "base 1"},
    {"fourteenout pair", {"fourteenout", {{"c7_D"}, {"c7_S"}}, {{}}, {}, {}, {}, {}}, "c7_D",
     {Slot::card, "c7_S"}, Kind::moved, {"adding_card_foundation"}, "base 1"},
    {"allinrow another card", {"allinrow", {{"c5_D"}, {"c4_S"}}, {{"c6_S"}}, {}, {}, {}, {}}, "c5_D",
     {Slot::card, "c4_S"}, Kind::illegal, {}, ""},
    {"allinrow the selected card again", {"allinrow", {{"c5_D"}, {"c4_S"}}, {{"c6_S"}}, {}, {}, {}, {}},
     "c5_D", {Slot::card, "c5_D"}, Kind::moved, {"adding_card_foundation"}, "base 1"},
    {"stonewall Ace from the reserve", {"stonewall", {{"c5_S"}}, empties(4), {}, {}, {}, {"cA_H"}},
     "cA_H", {Slot::card, "cA_H"}, Kind::moved, {"adding_card_foundation"}, "base 4"},
    {"reserve slot", {"stonewall", {{"c5_S"}}, empties(4), {}, {}, {}, {"cA_H"}}, "c5_S",
     {Slot::reserveSlot, "", 1}, Kind::illegal, {}, ""},
};

using TableTouch = Fixture;

TEST_F(TableTouch, MoveAttemptsPerGame) {
  for (const auto& c : kMoves) {
    SCOPED_TRACE(c.label);
    deal = build(c.layout);
    testing::select(deal, c.selected);
    // Copied before the touch, which empties moveStack. front() needs a held selection, so each
    // row must select a card that its layout contains.
    const CardRecord lead = deal.moveStack.front();
    TableConfiguration unchanged = deal;
    // The baseline has no selection because a touch is expected to drop it whether or not the move
    // lands; without this line the refused rows would differ from the deal in moveStack alone.
    unchanged.moveStack.clear();
    const TouchTarget touched = target(c.touch);
    const TableChange change = onTableTouch(play, touched);
    EXPECT_EQ(change.kind, c.kind);
    EXPECT_EQ(change.scoreEvents, c.events);
    EXPECT_TRUE(deal.moveStack.empty());
    // A refused touch must not take a snapshot, or the next undo would step back to an identical
    // table.
    EXPECT_EQ(change.snapshotTaken, c.kind == Kind::moved);
    EXPECT_EQ(cardsOnTable(deal), cardsOnTable(unchanged));
    if (c.leadEndsIn.empty()) {
      EXPECT_EQ(deal, unchanged);
    } else {
      EXPECT_EQ(where(deal, lead), c.leadEndsIn);
      // An assertion rather than an expectation, since reading front() after a failed undo could
      // touch an empty list.
      ASSERT_TRUE(undo());
      EXPECT_EQ(deal.moveStack.front(), lead);
      // Undo brings the selection back along with the cards, so it is cleared before the
      // comparison with the baseline, which has none.
      deal.moveStack.clear();
      EXPECT_EQ(deal, unchanged);
    }
  }
}

// The shaken card is the selected 9H, not the 10D that was touched.
TEST_F(TableTouch, IllegalMovesShakeTheSelection) {
  deal = build(kKlondike);
  testing::select(deal, "c9_H");
  const TableChange change = onTableTouch(play, target({Slot::card, "c10_D"}));
  ASSERT_EQ(change.shaken.size(), 1U);
  EXPECT_EQ(cardName(change.shaken[0].face), "c9_H");
}

TEST_F(TableTouch, WhatATouchDoesWithNothingSelected) {
  struct Select {
    const char* label;
    std::string card;
    Kind kind;
    std::size_t selectedCards;
    std::vector<std::string> events;
  };
  // Column 1 is a run of three, so touching its 10S selects 3 cards and touching its 8S selects 1.
  // Column 2 is wholly face down, which separates turning its top 5D from touching the 4D beneath.
  const Layout layout{"klondike_hard", {{"c10_S", "c9_H", "c8_S"}, {"-c4_D", "-c5_D"}, {"c7_D"}},
                      {{"cA_D"}, {}, {}, {}}, {"-c3_S"}, {{"c7_S", "c2_D"}}, {}, {}};
  const Select cases[] = {
      {"a run from its head", "c10_S", Kind::selected, 3, {}},
      {"the top card", "c8_S", Kind::selected, 1, {}},
      {"a foundation card", "cA_D", Kind::nothing, 0, {}},
      {"a waste card below the top", "c7_S", Kind::nothing, 0, {}},
      {"the waste top", "c2_D", Kind::selected, 1, {}},
      {"a face-down top", "c5_D", Kind::revealed, 0, {"table_card_revealed"}},
      {"a face-down card below the top", "c4_D", Kind::nothing, 0, {}},
      {"the stock", "c3_S", Kind::dealt, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    deal = build(layout);
    const TableChange change = onTableTouch(play, target({Slot::card, c.card}));
    EXPECT_EQ(change.kind, c.kind);
    EXPECT_EQ(deal.moveStack.size(), c.selectedCards);
    EXPECT_EQ(change.scoreEvents, c.events);
    // Turning a card face up changes the deal too, yet only the deal from the stock is expected to
    // report a snapshot here.
    EXPECT_EQ(change.snapshotTaken, c.kind == Kind::dealt);
  }
}

TEST_F(TableTouch, AStaleSelectionIsEmptiedWithoutAMove) {
  struct Stale {
    const char* label;
    CardList selection;
  };
  deal = build(kKlondike);
  // Copied out of the deal because the loop rebuilds it, which would leave pointers into the old
  // lists dangling. The copies still match afterwards: the same layout hands out the same numbers.
  const CardRecord nine = *testing::findByName(deal, "c9_H");
  const CardRecord ten = *testing::findByName(deal, "c10_S");
  // The layout numbers its cards 1 to 9, so 99 matches the 9H by face but not by number. The nine
  // and the ten lie in different columns and so cannot form one run.
  const Stale cases[] = {
      {"a card that lies elsewhere", {testing::cardRecord("c9_H", true, 99)}},
      {"a run with a card too many", {nine, ten}},
      {"a foundation card", {*testing::findByName(deal, "cA_D")}},
      {"a stock card", {*testing::findByName(deal, "c3_S")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    deal = build(kKlondike);
    deal.moveStack = c.selection;
    TableConfiguration unchanged = deal;
    unchanged.moveStack.clear();
    const TableChange change = onTableTouch(play, target({Slot::columnSlot, "", 4}));
    // A valid 9H touched onto this same empty column gives Kind::illegal in kMoves; a stale
    // selection is dropped before legality counts.
    EXPECT_EQ(change.kind, Kind::deselected);
    EXPECT_EQ(deal, unchanged);
  }
}

TEST_F(TableTouch, MontanaStockSlotReshufflesAndSpends) {
  // Montana has 44 places, each a column list of its own, and most stay empty here.
  testing::NameLists slots = empties(44);
  slots[0] = {"c5_D"};
  slots[1] = {"c2_D"};
  deal = build({"montana", slots, {}, {}, {}, {}, {}});
  // Set by hand because build leaves it alone. The one reshuffle brings it from 1 to 0, after
  // which the same slot does nothing.
  deal.pilecyclesleft = 1;
  testing::select(deal, "c2_D");
  EXPECT_EQ(onTableTouch(play, TouchTarget::slot(Slot::stockSlot, 1)).kind, Kind::dealt);
  EXPECT_TRUE(deal.moveStack.empty());
  EXPECT_EQ(deal.pilecyclesleft, 0);
  EXPECT_EQ(onTableTouch(play, TouchTarget::slot(Slot::stockSlot, 1)).kind, Kind::nothing);
}

TEST_F(TableTouch, DropOnNothingEmptiesTheSelection) {
  deal = build(kKlondike);
  testing::select(deal, "c9_H");
  EXPECT_EQ(dropOnNothing(deal).kind, Kind::deselected);
  EXPECT_TRUE(deal.moveStack.empty());
  // Dropping a selection moves no card, so it must leave no undo step behind.
  EXPECT_FALSE(canUndo(deal));
}

}  // namespace
}  // namespace sol
