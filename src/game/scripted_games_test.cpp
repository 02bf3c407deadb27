// Short games played by touches at screen points through the real
// hit-testing, on the virtual clock, with the table record checked after
// every step. The steps are the tool's script actions, so a script and
// these tests mean the same.

#include <gtest/gtest.h>

#include <string>

#include "records/card_name_test_support.h"
#include "solitaire-tool/table_play.h"

namespace sol {
namespace {

using tool::PlayOptions;
using tool::TablePlay;

// Long enough for any glide, turn or shake and the redraw after it.
constexpr double kSettleMs = 1200;

std::string label(const CardRecord& card) {
  return cardName(card.face) + "#" + std::to_string(card.number) + (card.revealed ? "" : "-");
}

// A zone entry as "name#number" from the bottom up; "-" marks a face-down card.
std::string cards(const CardList& list) {
  std::string text;
  for (const CardRecord& card : list) text += (text.empty() ? "" : " ") + label(card);
  return text;
}

std::string top(const CardList& list) { return list.empty() ? "" : label(list.back()); }

class ScriptedGame : public ::testing::TestWithParam<bool> {
 protected:
  void start(const std::string& game) {
    PlayOptions options;
    options.gameKey = game;
    options.animations = GetParam();
    play = std::make_unique<TablePlay>(options);
    ASSERT_TRUE(play->ready()) << play->problem();
    if (!play->touchInputConnected()) GTEST_SKIP() << "the game does not wire touch input to the table yet";
  }
  // Each step is done, then the table is left to settle.
  void run(const tool::ScriptAction& action) {
    ASSERT_EQ(play->perform(action, {}), std::nullopt);
    play->wait(kSettleMs);
  }
  void tapCard(const std::string& name, int number) { run(tool::TapCard{name, number}); }
  void dragCard(const std::string& name, int number, const std::string& zone, int index) {
    run(tool::DragCard{name, number, zone, index});
  }
  void tapPlace(const std::string& zone, int index) {
    const auto point = play->dropPoint(zone, index, {});
    ASSERT_TRUE(point) << zone << " " << index;
    run(tool::TapAt{*point});
  }
  const TableConfiguration& deal() const { return play->deal(); }
  const CardList& column(int index) const { return deal().columns[static_cast<std::size_t>(index - 1)]; }
  int undoSteps() const {
    int steps = 0;
    for (auto state = deal().previousStates; state != nullptr; state = state->previousStates) ++steps;
    return steps;
  }

  std::unique_ptr<TablePlay> play;
};

TEST_P(ScriptedGame, KlondikeMedium) {
  start("klondike_medium");
  if (IsSkipped()) return;
  tapCard("cA_H", 19);
  EXPECT_EQ(cards(deal().moveStack), "cA_H#19");
  tapCard("cA_H", 19);  // the second tap sends the Ace to a foundation
  EXPECT_EQ(cards(deal().base[0]), "cA_H#19");
  EXPECT_EQ(top(column(4)), "cQ_D#15-");
  EXPECT_TRUE(deal().moveStack.empty());
  EXPECT_EQ(undoSteps(), 1);

  tapCard("cQ_D", 15);  // a face-down top turns up, without a snapshot
  EXPECT_EQ(top(column(4)), "cQ_D#15");
  EXPECT_EQ(undoSteps(), 1);

  dragCard("c2_H", 14, "base", 1);
  EXPECT_EQ(cards(deal().base[0]), "cA_H#19 c2_H#14");
  tapCard("cQ_W", 9);
  tapCard("cJ_H", 23);  // tap a card, then the destination
  tapCard("cQ_W", 9);
  EXPECT_EQ(cards(column(3)), "c4_H#3- cQ_W#9 cJ_H#23");
  EXPECT_EQ(top(column(5)), "cJ_S#20-");
  const int stepsBeforeShake = undoSteps();

  tapCard("cJ_D", 1);  // red on red: shaken off, nothing changes
  tapCard("cQ_D", 15);
  EXPECT_EQ(cards(column(1)), "cJ_D#1");
  EXPECT_EQ(top(column(4)), "cQ_D#15");
  EXPECT_TRUE(deal().moveStack.empty());
  EXPECT_EQ(undoSteps(), stepsBeforeShake);

  const TableConfiguration beforeStock = deal();
  run(tool::TapStock{});
  EXPECT_EQ(deal().pile.size(), 23u);
  EXPECT_EQ(cards(deal().pileshow[0]), "c7_S#52");
  run(tool::PressUndo{});
  EXPECT_EQ(deal().pile, beforeStock.pile);
  EXPECT_EQ(deal().pileshow, beforeStock.pileshow);
  EXPECT_EQ(deal().columns, beforeStock.columns);
}

TEST_P(ScriptedGame, SpiderOneSuit) {
  start("spider_1suit");
  if (IsSkipped()) return;
  dragCard("c9_S", 46, "columns", 5);
  EXPECT_EQ(top(column(5)), "c9_S#46");
  EXPECT_EQ(top(column(2)), "cQ_S#36-");
  tapCard("cQ_S", 36);
  EXPECT_EQ(top(column(2)), "cQ_S#36");

  tapCard("cJ_S", 52);
  tapCard("cQ_S", 47);
  EXPECT_EQ(cards(column(3)), "cJ_S#3- c8_S#7- cJ_S#17- c9_S#27- c7_S#37- cQ_S#47 cJ_S#52");
  tapCard("c10_S", 49);  // the run 10-9 moves as one
  EXPECT_EQ(cards(deal().moveStack), "c10_S#49 c9_S#46");
  tapCard("cJ_S", 52);
  EXPECT_EQ(top(column(3)), "c9_S#46");
  EXPECT_EQ(top(column(5)), "c8_S#39-");

  tapCard("c3_S", 45);  // a 3 onto a 7 is shaken off
  tapCard("c7_S", 51);
  EXPECT_EQ(top(column(1)), "c3_S#45");
  EXPECT_TRUE(deal().moveStack.empty());

  const TableConfiguration beforeStock = deal();
  run(tool::TapStock{});
  EXPECT_EQ(deal().pile.size(), 40u);
  for (std::size_t i = 0; i < deal().columns.size(); ++i) {
    EXPECT_EQ(deal().columns[i].size(), beforeStock.columns[i].size() + 1) << i;
    EXPECT_TRUE(deal().columns[i].back().revealed) << i;
  }
  run(tool::PressUndo{});
  EXPECT_EQ(deal().pile, beforeStock.pile);
  EXPECT_EQ(deal().columns, beforeStock.columns);
}

TEST_P(ScriptedGame, FreecellTwoSuits) {
  start("freecell_2suits");
  if (IsSkipped()) return;
  tapCard("cA_S", 50);
  tapCard("cA_S", 50);
  EXPECT_EQ(cards(deal().base[0]), "cA_S#50");
  EXPECT_EQ(top(column(2)), "cK_W#42");

  tapCard("c7_S", 52);
  tapCard("c8_D", 48);
  EXPECT_EQ(cards(column(8)), "cK_H#8 c4_S#16 cJ_W#24 c10_H#32 c10_S#40 c8_D#48 c7_S#52");
  dragCard("c6_H", 51, "columns", 8);
  EXPECT_EQ(top(column(8)), "c6_H#51");
  EXPECT_EQ(top(column(3)), "c5_H#43");

  dragCard("c9_H", 45, "emptyCell", 1);
  EXPECT_EQ(cards(deal().emptyCell[0]), "c9_H#45");
  EXPECT_EQ(top(column(5)), "c4_W#37");
  tapCard("c9_H", 45);  // from one free cell to another
  tapPlace("emptyCell", 2);
  EXPECT_TRUE(deal().emptyCell[0].empty());
  EXPECT_EQ(cards(deal().emptyCell[1]), "c9_H#45");

  run(tool::PressUndo{});
  EXPECT_EQ(cards(deal().emptyCell[0]), "c9_H#45");
  EXPECT_TRUE(deal().emptyCell[1].empty());
  run(tool::PressUndo{});
  EXPECT_TRUE(deal().emptyCell[0].empty());
  EXPECT_EQ(top(column(5)), "c9_H#45");
}

INSTANTIATE_TEST_SUITE_P(Animations, ScriptedGame, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& animations) { return animations.param ? "On" : "Off"; });

}  // namespace
}  // namespace sol
