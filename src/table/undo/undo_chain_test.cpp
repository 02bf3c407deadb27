/*
 * Tests the undo chain on a bare deal record, without an app or a table: what an undo brings back,
 * what it leaves as it is, when it refuses and what it costs. The sink works on the fixture's deal
 * and its two experience counters, so a test sets the counters and reads the price from them.
 */
#include "table/undo/undo_chain.h"

#include <gtest/gtest.h>
#include "records/card_name_test_support.h"

namespace sol {
namespace {

struct Fixture : ::testing::Test {
  TableConfiguration deal;
  int experience = 0;
  int shownExperience = 0;
  // Declared after the three members it is built from, which must exist first.
  RecordScoreSink sink{deal, experience, shownExperience};

  void SetUp() override {
    deal.game = GameId::klondikeMedium;
    deal.columns = {{}};
  }
  // A "move": snapshot first, then the change, as every move does it.
  void move(int step) {
    saveCurrentState(deal);
    deal.columns[0].push_back(testing::cardRecord("cA_S", true, step));
    deal.currentScore += 10;
  }
  bool undoMove() { return loadPreviousState(deal, sink, false); }
};

using UndoChain = Fixture;

TEST_F(UndoChain, KeepsElevenSnapshotsAndUndoesThemInTurn) {
  for (int step = 1; step <= 12; ++step) {
    move(step);
    EXPECT_EQ(undoDepth(deal), std::min(step, kUndoLimit));
  }
  // The twelfth move pushed out the snapshot of the empty column, so eleven undos end at one card
  // and 10 points, not at zero.
  for (int undo = 1; undo <= 11; ++undo) {
    ASSERT_TRUE(undoMove()) << undo;
    EXPECT_EQ(deal.columns[0].size(), static_cast<std::size_t>(12 - undo));
    EXPECT_EQ(deal.currentScore, 10 * (12 - undo));
  }
  EXPECT_FALSE(canUndo(deal));
  const TableConfiguration before = deal;
  EXPECT_FALSE(undoMove());
  EXPECT_EQ(deal, before);
}

TEST_F(UndoChain, KeepsThePlayClockAndTheSelection) {
  deal.moveStack = {testing::cardRecord("c5_D", true, 9)};
  move(1);
  // Cleared after the snapshot was taken, so the one selected card found below can only come from
  // it.
  deal.moveStack.clear();
  deal.currentTime = 95;
  ASSERT_TRUE(undoMove());
  EXPECT_EQ(deal.currentTime, 95);
  EXPECT_EQ(deal.moveStack.size(), 1U);
  EXPECT_TRUE(deal.columns[0].empty());
}

TEST_F(UndoChain, KeepsWhatOfThePlayClockIsBooked) {
  move(1);
  deal.currentTime = 101;
  deal.bookedTime = 101;
  ASSERT_TRUE(undoMove());
  EXPECT_EQ(deal.bookedTime, 101);
}

// The win animation has scored the cards left; taking the last move back
// would let them be scored again.
TEST_F(UndoChain, NothingIsUndoneOnceTheWinSequenceHasStarted) {
  move(1);
  experience = 100;
  const TableConfiguration won = deal;
  EXPECT_FALSE(loadPreviousState(deal, sink, true));
  EXPECT_EQ(deal, won);
  EXPECT_EQ(experience, 100);
}

TEST_F(UndoChain, CostsExperienceDownToWhatTheMenuShowed) {
  struct Case {
    int experience;
    int shown;
    int after;
  };
  // An undo costs 10 but stops at the lower of the shown and the current experience: 100 falls to
  // 90, or to 95 when 95 was shown; 5 stops at 0; and 40 with 70 shown stays at 40.
  for (const Case c : {Case{100, 0, 90}, Case{100, 95, 95}, Case{5, 0, 0}, Case{40, 70, 40}}) {
    move(1);
    experience = c.experience;
    shownExperience = c.shown;
    ASSERT_TRUE(undoMove());
    EXPECT_EQ(experience, c.after) << c.experience << " " << c.shown;
  }
}

TEST_F(UndoChain, SnapshotsAreNotChangedByLaterMoves) {
  move(1);
  const TableConfiguration afterFirst = deal;
  move(2);
  move(3);
  // Undoing moves 3 and 2 must land exactly on the state after move 1.
  ASSERT_TRUE(undoMove());
  ASSERT_TRUE(undoMove());
  EXPECT_EQ(deal.columns, afterFirst.columns);
  EXPECT_EQ(deal.currentScore, afterFirst.currentScore);
}

}  // namespace
}  // namespace sol
