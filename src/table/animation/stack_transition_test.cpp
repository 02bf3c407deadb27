/*
 * Checks the timing and the hand-over of card animations by playing taps and drags on a test table
 * and advancing its clock. MotionWatch samples the pictures frame by frame to find when each left
 * its place, while landings and turns are timed by their sounds and the end of a chain by its
 * redraw. Since events show only at frame ends, expected times are windows with a frame or more of
 * slack.
 */
#include "table/animation/stack_transition.h"

#include <gtest/gtest.h>

#include <map>

#include "table/input/table_input_test_support.h"

namespace sol {
namespace {

using testing::Layout;
using testing::Names;
using testing::TableInputTestApp;

constexpr double kFrameMs = 1000.0 / 30;

// When each card's picture first left its place, from the frame of the touch.
struct MotionWatch {
  TableInputTestApp& t;
  double start;
  std::map<std::string, platform::Point> from;
  std::map<std::string, double> startedAt;

  // Build this right after the touch: the current positions and time become the baseline.
  MotionWatch(TableInputTestApp& table, const Names& cards) : t(table), start(table.nowMs()) {
    for (const std::string& name : cards) from[name] = {t.image(name).picture.x(), t.image(name).picture.y()};
  }
  // Runs until `ms` after construction, not after this call.
  void runFor(double ms) {
    while (t.nowMs() < start + ms) {
      t.run.advanceFrames(1);
      for (const auto& [name, p] : from) {
        const platform::DisplayObject picture = t.image(name).picture;
        // Only the first departure counts; later frames must not overwrite it.
        if (!startedAt.contains(name) && (picture.x() != p.x || picture.y() != p.y)) {
          startedAt[name] = t.nowMs() - start;
        }
      }
    }
  }
  // Started in the first frame after `delay` ms.
  void expectStartAfter(const std::string& name, double delay) {
    ASSERT_TRUE(startedAt.contains(name)) << name;
    EXPECT_GT(startedAt[name], delay) << name;
    // A delay of 75 ms accepts a start up to about 108.3 ms; the tiny extra absorbs rounding of
    // the frame time.
    EXPECT_LE(startedAt[name], delay + kFrameMs + 1e-6) << name;
  }
};

// Gives the first time the sound was played, or -1 if it never was, so a test timing a second move
// has to clear the sounds first.
double soundAt(const TableInputTestApp& t, const std::string& key) {
  for (const auto& sound : t.sounds) {
    if (sound.what == key) return sound.ms;
  }
  return -1;
}

TEST(StackTransition, ARunMovedToAColumnLeavesCardByCardEvery75Ms) {
  TableInputTestApp t;
  t.play({"klondike_hard", {{"cK_S"}, {"cQ_H", "cJ_S", "c10_H"}, {"-c4_D"}, {}, {}, {}, {}}, {}, {}, {}, {}, {}});
  t.tapCard("cQ_H");
  t.tapCard("cK_S");
  // Drops redraws caused by the taps, so that the one counted below is the end of the move.
  t.redraws.clear();
  MotionWatch watch(t, {"cQ_H", "cJ_S", "c10_H"});
  watch.runFor(300);
  watch.expectStartAfter("cQ_H", 75);
  watch.expectStartAfter("cJ_S", 150);
  watch.expectStartAfter("c10_H", 225);
  // The third card leaves after 225 ms and flies for at least 200, so nothing can have ended by
  // 300 ms.
  EXPECT_TRUE(t.redraws.empty());
  t.settle();
  EXPECT_EQ(t.redraws.size(), 1u);
  EXPECT_EQ(t.column(1), "cK_S cQ_H cJ_S c10_H");
}

TEST(StackTransition, ADrawnCardFliesTurnsAndHandsOverTenMsAfterItsTurn) {
  TableInputTestApp t;
  t.play({"klondike_medium", {{}, {}, {}, {}, {}, {}, {}}, {}, {"-c9_D"}, {}, {}, {}});
  t.tapCard("c9_D");
  const double t0 = t.nowMs();
  t.run.advanceMs(1000);
  // The flip sounds when the turn starts, which is the landing: 75 ms of delay and 250 of flight
  // make 325 ms.
  const double landed = soundAt(t, "card_flip") - t0;
  EXPECT_GE(landed, 75 + 250);
  EXPECT_LT(landed, 75 + 250 + kFrameMs);
  ASSERT_EQ(t.redraws.size(), 1u);
  const double redrawn = t.redraws.front() - t0;
  EXPECT_GE(redrawn, landed + 400 + 10) << "a turn takes 200 + 200 ms";
  // Both halves of the turn and the timer can each run over by part of a frame, hence three frames
  // of slack.
  EXPECT_LT(redrawn, landed + 400 + 10 + 3 * kFrameMs);
  EXPECT_FALSE(t.app->transiting);
}

TEST(StackTransition, ASpiderDealStartsColumnOneAtOnceAndColumnTenAfter900Ms) {
  TableInputTestApp t;
  Layout layout{"spider_1suit", {}, {}, {}, {}, {}, {}};
  for (int i = 0; i < 10; ++i) layout.columns.push_back({"cK_S"});
  layout.pile = {"-cA_H", "-c2_H", "-c3_H", "-c4_H", "-c5_H", "-c6_H", "-c7_H", "-c8_H", "-c9_H", "-c10_H"};
  t.play(layout);
  t.tapCard("c10_H");
  // The record is complete as soon as the tap returns, before any picture has moved.
  EXPECT_EQ(t.column(10), "cK_S c10_H");
  EXPECT_EQ(t.column(1), "cK_S cA_H");
  MotionWatch watch(t, {"cA_H", "c10_H"});
  watch.runFor(1000);
  watch.expectStartAfter("cA_H", 0);
  watch.expectStartAfter("c10_H", 900);
  // The tenth card leaves at 900 ms, flies 250 and turns for 400, so it is not done before 1550
  // ms.
  t.run.advanceMs(500);
  EXPECT_TRUE(t.redraws.empty()) << "column 10's turn ends the deal";
  t.settle();
  EXPECT_EQ(t.redraws.size(), 1u);
}

TEST(StackTransition, MoveTimesFollowTheDistanceWithinTheirBounds) {
  TableInputTestApp t;
  t.play({"freecell_2suits", {{"c9_H"}, {"c8_S"}, {"c5_S", "c9_D"}, {}, {}, {}, {}, {"c2_D"}}, {}, {}, {}, {}, {}});
  // Across the table: the longest move.
  t.tapCard("c2_D");
  t.tap(t.slotPoint(ZoneKind::cell, 1));
  const double t0 = t.nowMs();
  t.run.advanceMs(1000);
  const double across = soundAt(t, "card_tap") - t0;
  EXPECT_GE(across, 75 + 500);
  EXPECT_LT(across, 75 + 500 + kFrameMs);
  // To the next column: a short move.
  t.sounds.clear();
  t.tapCard("c8_S");
  t.tapCard("c9_H");
  const double t1 = t.nowMs();
  t.run.advanceMs(1000);
  const double near = soundAt(t, "card_tap") - t1;
  EXPECT_GE(near, 75 + 200);
  EXPECT_LT(near, across);
}

// spider_1suit: King to Two of spades in column 1 waits for its Ace.
Layout finishedRunAhead() {
  Layout layout{"spider_1suit", {}, {}, {}, {}, {}, {}};
  layout.columns.push_back({"cK_S", "cQ_S", "cJ_S", "c10_S", "c9_S", "c8_S", "c7_S", "c6_S", "c5_S", "c4_S", "c3_S",
                            "c2_S"});
  layout.columns.push_back({"cA_S"});
  layout.columns.push_back({"c9_H"});
  layout.columns.push_back({"c8_D"});
  for (int i = 0; i < 6; ++i) layout.columns.push_back({"c4_D"});
  layout.pile = {"-c7_D"};  // not won yet
  return layout;
}

TEST(StackTransition, ACutShortMoveStillLeavesItsFinishedRunOnTheFoundation) {
  // Two ways to interrupt the first move: a drag that carries out another move, and a tap that
  // merely selects a card.
  enum class Second { dragDropMove, tapSelect };
  for (const Second second : {Second::dragDropMove, Second::tapSelect}) {
    SCOPED_TRACE(second == Second::dragDropMove ? "a fast second move" : "a redraw by a selection");
    TableInputTestApp t;
    t.play(finishedRunAhead());
    t.tapCard("cA_S");
    t.tapCard("c2_S");
    // Makes sure the first move is still under way, or the second would interrupt nothing.
    ASSERT_TRUE(t.app->transiting);
    if (second == Second::dragDropMove) {
      t.dragCard("c8_D", t.pointOf("c9_H"));
      EXPECT_EQ(t.column(3), "c9_H c8_D");
    } else {
      t.tapCard("c8_D");
    }
    t.settle();
    EXPECT_EQ(t.column(1), "");
    EXPECT_EQ(t.deal().base.back().size(), 13u);
    EXPECT_FALSE(t.app->transiting);
  }
}

TEST(StackTransition, AFinishedRunLeavesAfterTheMoveLands) {
  TableInputTestApp t;
  t.play(finishedRunAhead());
  t.tapCard("cA_S");
  t.tapCard("c2_S");
  t.redraws.clear();
  // All 13 cards stay in the column until the move has landed; only the follow-up takes them off.
  EXPECT_EQ(t.deal().columns.front().size(), 13u);
  t.settle();
  EXPECT_EQ(t.column(1), "");
  EXPECT_EQ(t.deal().base.back().size(), 13u);
  EXPECT_EQ(t.redraws.size(), 1u) << "the chain ends in one redraw";
}

}  // namespace
}  // namespace sol
