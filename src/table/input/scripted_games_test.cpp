// Short games played through touches at screen points: taps, tap-tap moves,
// drags, second taps and the stock, with the deal record checked after
// every step.

#include <gtest/gtest.h>

#include <utility>

#include "table/input/table_input_test_support.h"

namespace sol {
namespace {

using testing::Layout;
using testing::TableInputTestApp;

// tapTap selects the card and then taps the destination; secondTap taps the same card twice and
// names no destination, leaving the choice to the game.
enum class Act { tap, tapTap, drag, secondTap };

// The zone and index count only while the card's name is empty.
struct Onto {
  std::string card;  // a card, or else the slot below
  ZoneKind zone = ZoneKind::column;
  int index = 0;
};

// Only the zones listed in expect are compared, so a step names just those it is meant to affect
// or leave alone.
struct Step {
  Act act;
  std::string card;
  Onto onto;
  std::vector<std::pair<std::string, std::string>> expect;  // "column 3", "base 1", "waste 1", "cell 1"
};

Onto card(std::string name) { return {std::move(name), ZoneKind::column, 0}; }
Onto slot(ZoneKind zone, int index) { return {"", zone, index}; }

std::string zoneText(TableInputTestApp& t, const std::string& key) {
  const std::size_t space = key.find(' ');
  const std::string zone = key.substr(0, space);
  // Keys count from 1 and the record's lists from 0: "column 3" reads columns.at(2). An index
  // beyond the list throws and fails the test.
  const auto index = static_cast<std::size_t>(std::stoi(key.substr(space + 1)) - 1);
  const TableConfiguration& deal = t.deal();
  if (zone == "column") return t.text(deal.columns.at(index));
  if (zone == "base") return t.text(deal.base.at(index));
  if (zone == "waste") return t.text(deal.pileshow.at(index));
  // Any other word is read as a free cell, so a misspelt zone name is not reported as such.
  return t.text(deal.emptyCell.at(index));
}

platform::Point pointOf(TableInputTestApp& t, const Onto& onto) {
  return onto.card.empty() ? t.slotPoint(onto.zone, onto.index) : t.pointOf(onto.card);
}

void perform(TableInputTestApp& t, const Step& step) {
  switch (step.act) {
    case Act::tap:
      t.tapCard(step.card);
      break;
    case Act::tapTap:
      t.tapCard(step.card);
      // The destination's point is looked up after the first tap, so it is taken from the table as
      // it stands with the card selected.
      t.tap(pointOf(t, step.onto));
      break;
    case Act::drag:
      t.dragCard(step.card, pointOf(t, step.onto));
      break;
    case Act::secondTap:
      t.tapCard(step.card);
      t.tapCard(step.card);
      break;
  }
  // Lets the step come to rest before the record is checked.
  t.settle();
}

// Plays all steps on one table, so each starts from the result of the one before and a failure
// early on can make later ones fail too.
void playScript(const Layout& layout, const std::vector<Step>& steps) {
  TableInputTestApp t;
  t.play(layout);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    perform(t, steps[i]);
    for (const auto& [zone, text] : steps[i].expect) EXPECT_EQ(zoneText(t, zone), text) << zone;
    // Whatever the step did, it must leave no selection and no running transition; a leftover
    // selection would turn the next step's first tap into a destination.
    EXPECT_TRUE(t.deal().moveStack.empty());
    EXPECT_FALSE(t.app->transiting);
  }
}

TEST(ScriptedGames, KlondikeMedium) {
  // A leading "-" marks a card lying face down.
  const Layout layout{"klondike_medium",
                      {{"cK_S"}, {"-c3_D", "cQ_H"}, {"cA_D"}, {"-c9_W", "c2_D"}, {"-c5_S"}, {"-c6_S"}, {"-c7_S"}},
                      {},
                      {"-cJ_W"},
                      {},
                      {},
                      {}};
  // Moving the queen leaves c3_D face down, and a tap of its own turns it in step 2. The double
  // tap in step 3 sends the ace to the first base, which gives the drag in step 4 its target. Step
  // 5 brings the jack to the waste, from where step 6 drags it.
  playScript(layout, {
                         {Act::tapTap, "cQ_H", card("cK_S"), {{"column 1", "cK_S cQ_H"}, {"column 2", "-c3_D"}}},
                         {Act::tap, "c3_D", {}, {{"column 2", "c3_D"}}},
                         {Act::secondTap, "cA_D", {}, {{"base 1", "cA_D"}, {"column 3", ""}}},
                         {Act::drag, "c2_D", card("cA_D"), {{"base 1", "cA_D c2_D"}, {"column 4", "-c9_W"}}},
                         {Act::tap, "cJ_W", {}, {{"waste 1", "cJ_W"}}},
                         {Act::drag, "cJ_W", card("cQ_H"), {{"column 1", "cK_S cQ_H cJ_W"}, {"waste 1", ""}}},
                     });
}

TEST(ScriptedGames, Spider1Suit) {
  Layout layout{"spider_1suit", {{"-c4_H", "c9_S"}, {"cK_D"}, {"c7_H"}}, {}, {}, {}, {}, {}};
  // Seven more columns make ten, one for each card of the pile below.
  for (int i = 0; i < 7; ++i) layout.columns.push_back({"cK_D"});
  // The cards go out in this order, one per column: the first, c8_S, to column 1, the third, c6_H,
  // to column 3 and the seventh, c5_D, to column 7. The last, c8_D, is the one the script taps.
  layout.pile = {"-c8_S", "-cQ_H", "-c6_H", "-c2_D", "-c3_D", "-c4_D", "-c5_D", "-c6_D", "-c7_D", "-c8_D"};
  // The deal builds the runs that the later steps move. c7_H takes c6_H along and empties column
  // 3, whose bare slot then receives the run of four from c9_S. That uncovers c4_H, turned by the
  // next tap, and the last drag adds a card of another suit to the run.
  playScript(layout, {
                         {Act::tap,
                          "c8_D",
                          {},
                          {{"column 1", "-c4_H c9_S c8_S"}, {"column 3", "c7_H c6_H"}, {"column 10", "cK_D c8_D"}}},
                         {Act::tapTap, "c7_H", card("c8_S"), {{"column 1", "-c4_H c9_S c8_S c7_H c6_H"}, {"column 3", ""}}},
                         {Act::drag,
                          "c9_S",
                          slot(ZoneKind::column, 3),
                          {{"column 3", "c9_S c8_S c7_H c6_H"}, {"column 1", "-c4_H"}}},
                         {Act::tap, "c4_H", {}, {{"column 1", "c4_H"}}},
                         {Act::drag, "c5_D", card("c6_H"), {{"column 3", "c9_S c8_S c7_H c6_H c5_D"}, {"column 7", "cK_D"}}},
                     });
}

TEST(ScriptedGames, Freecell2Suits) {
  // Eight columns, all face up, with both low hearts lying at the end of their columns.
  const Layout layout{"freecell_2suits",
                      {{"c5_S", "cA_H"}, {"c3_W", "c2_H"}, {"c9_D"}, {"c8_S"}, {"cK_W", "c4_D"}, {"cQ_D"}, {"cJ_W"},
                       {"c10_D"}},
                      {},
                      {},
                      {},
                      {},
                      {}};
  // The ace has to go first, since c2_H can only follow it on the same base. Steps 1 and 4
  // together empty column 1, so that the last step can drop c3_W on a bare column slot, while step
  // 4 itself covers the move into a free cell.
  playScript(layout, {
                         {Act::secondTap, "cA_H", {}, {{"base 1", "cA_H"}, {"column 1", "c5_S"}}},
                         {Act::secondTap, "c2_H", {}, {{"base 1", "cA_H c2_H"}, {"column 2", "c3_W"}}},
                         {Act::drag, "c8_S", card("c9_D"), {{"column 3", "c9_D c8_S"}, {"column 4", ""}}},
                         {Act::tapTap, "c5_S", slot(ZoneKind::cell, 1), {{"cell 1", "c5_S"}, {"column 1", ""}}},
                         {Act::drag, "c3_W", slot(ZoneKind::column, 1), {{"column 1", "c3_W"}, {"column 2", ""}}},
                     });
}

}  // namespace
}  // namespace sol
