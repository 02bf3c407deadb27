/*
 * Plays small card tables on a headless platform and checks what a touch does to the deal record,
 * the pictures, the redraws and the sounds. Touches enter at screen points and reach the pictures
 * through hit-testing. The record changes during the touch itself, while flights, shakes and the
 * redraws after them need the test's clock to advance. So a test reads the record first, then
 * calls settle() or steps frames, then counts redraws. play() empties the redraw list after its
 * own opening redraw, so later counts start at zero.
 */
#include "table/input/table_input.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "table/input/drop_target.h"
#include "table/input/table_input_test_support.h"
#include "table/undo/undo_chain.h"

namespace sol {
namespace {

using testing::empties;
using testing::Layout;
using testing::NameLists;
using testing::TableInputTestApp;

// klondike_hard: a King alone, a Queen to put on it, a Five, an Ace home,
// a face-down stock card and a waste card.
const Layout kKlondike{"klondike_hard",
                       {{"cK_S"}, {"cQ_H"}, {"c5_S"}, {"-c4_D", "c2_H"}, {}, {}, {}},
                       {{"cA_H"}, {}, {}, {}},
                       {"-c9_D"},
                       {{"cA_S"}},
                       {},
                       {}};

// Counts from the app's construction on: play() empties the redraws but not the sounds.
std::size_t soundsNamed(const TableInputTestApp& t, const std::string& key) {
  return static_cast<std::size_t>(std::count_if(t.sounds.begin(), t.sounds.end(),
                                                [&key](const testing::Timed& s) { return s.what == key; }));
}

TEST(TableInput, ADragStartsOnlyPastTenUnitsAndDropsTheRunOnItsTarget) {
  TableInputTestApp t;
  t.play(kKlondike);
  const platform::Point from = t.pointOf("cQ_H");
  t.run.touchDown(from.x, from.y);
  // This diagonal is about 14 units long, yet neither x nor y passes 10, so no drag starts. Each
  // axis is compared by itself, and exactly 10 is not past the threshold.
  t.run.touchMove(from.x + 10, from.y + 10);
  EXPECT_FALSE(t.app->dragging);
  EXPECT_TRUE(t.deal().moveStack.empty());
  // Only 1 unit below the last point but 11 below the touch's start, which is what the threshold
  // is measured from.
  t.run.touchMove(from.x, from.y + 11);
  EXPECT_TRUE(t.app->dragging);
  ASSERT_EQ(t.deal().moveStack.size(), 1u);
  EXPECT_EQ(t.image("cQ_H").picture.parent(), t.app->layers.cardMoveGroup) << "the selection is lifted";

  const platform::Point onto = t.pointOf("cK_S");
  t.run.touchMove(onto.x, onto.y);
  const platform::DisplayObject lead = t.image("cQ_H").picture;
  EXPECT_DOUBLE_EQ(lead.x(), onto.x);
  EXPECT_DOUBLE_EQ(lead.y(), onto.y + 0.4 * lead.contentHeight()) << "the lead hangs below the finger";
  t.run.touchUp(onto.x, onto.y);
  EXPECT_FALSE(t.app->dragging);
  EXPECT_EQ(t.column(1), "cK_S cQ_H");
  EXPECT_EQ(undoDepth(t.deal()), 1);
  // The record already holds the move while the picture is still on its way.
  EXPECT_TRUE(t.app->transiting);
  t.settle();
  EXPECT_FALSE(t.app->transiting);
  EXPECT_EQ(t.redraws.size(), 1u) << "one redraw, after the landing";
}

TEST(TableInput, TapThenTapMovesTheSelection) {
  TableInputTestApp t;
  t.play(kKlondike);
  t.tapCard("cQ_H");
  ASSERT_EQ(t.deal().moveStack.size(), 1u);
  EXPECT_EQ(t.redraws.size(), 1u) << "the redraw marks the selection";
  t.tapCard("cK_S");
  EXPECT_EQ(t.column(1), "cK_S cQ_H");
  EXPECT_TRUE(t.deal().moveStack.empty());
  t.settle();
  EXPECT_EQ(t.column(2), "");
  EXPECT_EQ(t.image("cQ_H").picture.parent(), t.app->layers.mainGameGroup);
}

TEST(TableInput, DropsThatMoveNothing) {
  struct Case {
    const char* label;
    Layout layout;
    std::string dragged;
    bool ontoItsOwnSlot;  // else onto empty table
  };
  const Case cases[] = {
      {"back onto the card below", {"klondike_hard", {{"cK_S", "cQ_H"}, {}, {"-c4_D"}, {}, {}, {}, {}}, empties(4), {}, empties(1), {}, {}},
       "cQ_H", false},
      {"back onto its own slot", {"klondike_hard", {{"cK_S"}, {}, {"-c4_D"}, {}, {}, {}, {}}, empties(4), {}, empties(1), {}, {}},
       "cK_S", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TableInputTestApp t;
    t.play(c.layout);
    const std::string before = t.column(1);
    // The first case aims at a strip of the King that the Queen leaves uncovered, the second at
    // the centre of column 1's slot, where the King itself lies. Both points are taken before the
    // drag lifts anything.
    const platform::Point to = c.ontoItsOwnSlot ? t.slotPoint(ZoneKind::column, 1) : t.pointOf("cK_S");
    t.dragCard(c.dragged, to);
    EXPECT_EQ(t.column(1), before);
    EXPECT_EQ(undoDepth(t.deal()), 0) << "no snapshot";
    EXPECT_EQ(t.deal().currentScore, 0);
    EXPECT_TRUE(t.deal().moveStack.empty());
    EXPECT_EQ(t.redraws.size(), 1u);
  }
}

TEST(TableInput, ADropOverEmptyTableEmptiesTheSelectionAndRedraws) {
  TableInputTestApp t;
  t.play(kKlondike);
  const platform::Point nowhere{0.5 * t.app->layout.cW, 0.97 * t.app->layout.cH};
  // Proves the point is empty before the test relies on it. If a layout change put a picture
  // there, the drop would test something else.
  ASSERT_TRUE(returnDropTarget(t.engine.view.pictures, {}, nowhere.x, nowhere.y).isNull());
  t.dragCard("cQ_H", nowhere);
  EXPECT_TRUE(t.deal().moveStack.empty());
  EXPECT_EQ(t.column(2), "cQ_H");
  EXPECT_EQ(undoDepth(t.deal()), 0);
  EXPECT_EQ(t.redraws.size(), 1u);
  EXPECT_EQ(t.image("cQ_H").picture.parent(), t.app->layers.mainGameGroup);
}

TEST(TableInput, AnIllegalMoveShakesThenRedraws) {
  TableInputTestApp t;
  t.play(kKlondike);
  t.tapCard("cQ_H");
  // Read after the selecting tap and before the refused one, so the offsets measured below belong
  // to the shake alone.
  const double x0 = t.image("cQ_H").picture.x();
  const double width = t.image("cQ_H").picture.contentWidth();
  // Drops the selection's redraw, since the loop below takes the first entry in the list as the
  // end of the shake.
  t.redraws.clear();
  t.tapCard("c5_S");
  EXPECT_TRUE(t.deal().moveStack.empty()) << "emptied as the shake starts";
  EXPECT_EQ(undoDepth(t.deal()), 0);
  double right = x0;
  double left = x0;
  for (int frame = 0; frame < 30 && t.redraws.empty(); ++frame) {
    t.run.advanceFrames(1);
    // Leaves before reading the picture: once the redraw has come, its x no longer tells anything
    // about the shake.
    if (!t.redraws.empty()) break;
    right = std::max(right, t.image("cQ_H").picture.x());
    left = std::min(left, t.image("cQ_H").picture.x());
  }
  // Positions are sampled once a frame, so the swing of 5% of the width has to be reached on a
  // frame, to the right and to the left.
  EXPECT_NEAR(right - x0, 0.05 * width, 1e-9);
  EXPECT_NEAR(x0 - left, 0.05 * width, 1e-9);
  ASSERT_EQ(t.redraws.size(), 1u);
  EXPECT_GE(t.redraws.front(), 500 + 100);
  EXPECT_EQ(t.column(2), "cQ_H");
}

TEST(TableInput, ATouchEndCancelsTheShakeAndItsRedraw) {
  TableInputTestApp t;
  t.play(kKlondike);
  t.tapCard("cQ_H");
  const double x0 = t.image("cQ_H").picture.x();
  t.tapCard("c5_S");
  t.run.advanceFrames(1);
  // Emptied once the shake is running, so an entry found later can only come from the touch below
  // or from the redraw it should cancel.
  t.redraws.clear();
  t.tapCard("cA_H");  // a foundation card: not selectable, so only the touch end acts
  const double stopped = t.image("cQ_H").picture.x();
  t.run.advanceMs(1000);
  EXPECT_TRUE(t.redraws.empty());
  EXPECT_DOUBLE_EQ(t.image("cQ_H").picture.x(), stopped);
  EXPECT_NE(stopped, x0) << "left offset until the next redraw";
}

TEST(TableInput, TheSecondTouchOfASelectedCardSendsItHome) {
  TableInputTestApp t;
  t.play(kKlondike);
  t.tapCard("cA_S");
  t.tapCard("cA_S");
  EXPECT_EQ(t.base(2), "cA_S") << "an Ace goes to the first empty foundation";
  // Lets the Ace land, so that the next two taps meet a table at rest.
  t.settle();
  t.tapCard("c2_H");
  t.tapCard("c2_H");
  EXPECT_EQ(t.base(1), "cA_H c2_H");
  EXPECT_EQ(undoDepth(t.deal()), 2);
  t.settle();
  // The card uncovered by the Two stays face down: sending a card home does not turn the one below
  // it.
  EXPECT_EQ(t.column(4), "-c4_D");
}

TEST(TableInput, TheStockDealsWithAndWithoutAnimations) {
  for (const bool animations : {true, false}) {
    SCOPED_TRACE(animations ? "animated" : "not animated");
    TableInputTestApp t;
    t.app->saved.settings.movementanimations = animations;
    t.play(kKlondike);
    t.tapCard("c9_D");
    EXPECT_EQ(t.text(t.deal().pileshow.front()), "cA_S c9_D");
    EXPECT_TRUE(t.deal().pile.empty());
    // Animated, the redraw waits for the landing and the sound is card_flip; otherwise both the
    // redraw and card_tap come within the tap. Either way the deal ends with one redraw, not two.
    EXPECT_EQ(t.redraws.size(), animations ? 0u : 1u);
    EXPECT_EQ(soundsNamed(t, "card_tap"), animations ? 0u : 1u);
    t.settle();
    EXPECT_EQ(t.redraws.size(), 1u);
    EXPECT_EQ(soundsNamed(t, "card_flip"), animations ? 1u : 0u);
  }
}

TEST(TableInput, TheEmptyStockSlotRecyclesTheWasteWhileRedealsAreLeft) {
  TableInputTestApp t;
  Layout layout = kKlondike;
  layout.game = "klondike_medium";
  // With no stock card on it, the slot itself receives the tap.
  layout.pile = {};
  layout.pileshow = {{"c7_W", "c8_W"}};
  t.play(layout);
  // Makes a selection first, so that the redeal has one to empty.
  t.tapCard("cQ_H");
  t.redraws.clear();
  t.tap(t.slotPoint(ZoneKind::stock, 1));
  EXPECT_EQ(t.text(t.deal().pile), "c8_W c7_W") << "the waste's bottom card is the new top";
  EXPECT_TRUE(t.deal().moveStack.empty()) << "a redeal starts from no selection";
  EXPECT_EQ(t.deal().pilecyclesleft, 2);
  EXPECT_EQ(undoDepth(t.deal()), 1);
  EXPECT_EQ(t.redraws.size(), 1u);
}

TEST(TableInput, MontanasStockSlotReshufflesThroughTheCardHandler) {
  TableInputTestApp t;
  t.dealAndDraw("montana");
  t.redraws.clear();
  const int before = t.deal().pilecyclesleft;
  t.tap(t.slotPoint(ZoneKind::stock, 1));
  EXPECT_EQ(t.deal().pilecyclesleft, before - 1);
  EXPECT_EQ(undoDepth(t.deal()), 1);
  EXPECT_EQ(soundsNamed(t, "card_tap"), 1u);
  // Without its listener the slot takes no touches, so a second tap cannot spend another reshuffle
  // while the cards fly. The redraw after the landing brings the listener back.
  EXPECT_FALSE(t.engine.view.pictures.pilePosition.front().picture.hasTouchListener());
  t.settle();
  EXPECT_EQ(t.redraws.size(), 1u);
  EXPECT_TRUE(t.engine.view.pictures.pilePosition.front().picture.hasTouchListener());
}

// While the reshuffled cards fly, the places they left show no dark fan
// shadow; the places of the leading runs, whose cards stay, keep theirs.
TEST(TableInput, MontanasReshuffleHidesTheShadowsOfThePlacesItsCardsLeave) {
  TableInputTestApp t;
  NameLists places(44);
  const char* suits[] = {"H", "D", "S", "W"};
  int next = 0;
  for (const char* suit : suits) {
    for (const char* value : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J"}) {
      places[static_cast<std::size_t>(next++)] = {std::string("c") + value + "_" + suit};
    }
    ++next;  // each row ends in a gap
  }
  // The rows start at indexes 0, 11, 22 and 33. The swap puts c9_W at index 3 and c5_H at index
  // 40, so row 1 keeps its run at 0 to 2 and row 4 at 33 to 39, while rows 2 and 3 stay whole.
  std::swap(places[3], places[40]);  // row 1 keeps 2H, 3H, 4H; row 4 breaks at its 8th place
  t.play({"montana", places, {}, {}, {}, {}, {}});
  // A copy, because the tap below rearranges the deal in place.
  const TableConfiguration before = t.deal();
  t.tap(t.slotPoint(ZoneKind::stock, 1));
  t.run.advanceFrames(1);
  ASSERT_TRUE(t.app->transiting) << "the cards are flying";
  for (const SlotImage& slot : t.engine.view.pictures.columnPosition) {
    const auto i = static_cast<std::size_t>(slot.position - 1);
    // The gaps had no card to leave, so nothing is expected of their shadows.
    if (before.columns[i].empty()) continue;
    const bool stays = !t.deal().columns[i].empty() && cardName(t.deal().columns[i].front().face) == cardName(before.columns[i].front().face);
    const bool leadingRun = (i < 3) || (i >= 11 && i < 21) || (i >= 22 && i < 32) || (i >= 33 && i < 40);
    ASSERT_TRUE(slot.shadow.alive()) << slot.position;
    EXPECT_EQ(slot.shadow.isVisible(), leadingRun) << "place " << slot.position;
    // Checked in one direction only: a reshuffled card may by chance get its old place back, so a
    // card outside the leading runs is allowed to match too.
    if (leadingRun) {
      EXPECT_TRUE(stays) << "place " << slot.position;
    }
  }
}

}  // namespace
}  // namespace sol
