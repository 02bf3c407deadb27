/*
 * Runs secondTapToFoundation over a table of small hand-built deals, one per behaviour worth
 * pinning down. Each case is built afresh, given a selection and a touched card, and its answer
 * compared field by field with the expected one. The touched card's position is worked out from
 * the deal itself, so the zone that picks the rule follows from where the layout puts the card.
 */
#include "table/rules/second_tap.h"

#include <gtest/gtest.h>

#include "table/rules/deal_builder_test_support.h"

namespace sol {
namespace {

using testing::build;
using testing::empties;
using testing::Layout;

struct Case {
  const char* label;
  // The cases fill this in order: game, columns, foundations, one field left empty here, waste,
  // cells, reserve.
  Layout layout;
  std::string selected;
  std::string touched;
  // Reads as applies, legal, foundation. A refusal may still carry a number: {true, false, 5}
  // means foundation 5 was chosen but does not accept, while {true, false, 0} means none was
  // chosen.
  SecondTapAnswer expected;
};

// Several cases differ only in what separates two rules. A stonewall Ace goes to foundation 4 from
// the reserve but to 1 from a column. The freecell cell card, a 5 of hearts, is refused on
// foundation 3, which shows 2H, although foundation 1 shows 4H, because only the last of its suit
// is tried. The tournament King skips the empty foundations 1 to 4, finds a King on 5 and lands on
// 6.
const std::vector<Case> kCases = {
    {"klondike_medium Ace from the waste, all empty",
     {"klondike_medium", {{"c5_S"}}, empties(4), {}, {{"cA_D"}}, {}, {}}, "cA_D", "cA_D", {true, true, 1}},
    {"klondike_medium Ace to the lowest empty",
     {"klondike_medium", {{"cA_S"}}, {{"cA_D"}, {}, {}, {}}, {}, {{}}, {}, {}}, "cA_S", "cA_S", {true, true, 2}},
    {"stonewall Ace from the reserve to the highest empty",
     {"stonewall", {{"c5_S"}}, empties(4), {}, {}, {}, {"cA_H"}}, "cA_H", "cA_H", {true, true, 4}},
    {"stonewall Ace from a column to foundation 1",
     {"stonewall", {{"cA_H"}}, empties(4), {}, {}, {}, {}}, "cA_H", "cA_H", {true, true, 1}},
    {"stonewall reserve card to its suit",
     {"stonewall", {}, {{"cA_H"}, {"cA_S"}, {}, {}}, {}, {}, {}, {"c2_S"}}, "c2_S", "c2_S", {true, true, 2}},
    {"fourtyandeight first of its suit that accepts",
     {"fourtyandeight", {{"c5_H"}}, {{}, {"cA_H", "c2_H", "c3_H"}, {}, {}, {"cA_H", "c2_H", "c3_H", "c4_H"}, {}, {}, {}},
      {}, {{}}, {}, {}},
     "c5_H", "c5_H", {true, true, 5}},
    {"fourtyandeight none of its suit accepts",
     {"fourtyandeight", {{"c5_H"}}, {{}, {"cA_H", "c2_H"}, {}, {}, {"cA_H", "c2_H", "c3_H"}, {}, {}, {}}, {}, {{}}, {}, {}},
     "c5_H", "c5_H", {true, false, 5}},
    {"fourtyandeight no foundation of its suit",
     {"fourtyandeight", {{"c5_H"}}, empties(8), {}, {{}}, {}, {}}, "c5_H", "c5_H", {true, false, 0}},
    {"freecell cell card tried only on its last suit foundation",
     {"freecell_2suits", {}, {{"cA_H", "c2_H", "c3_H", "c4_H"}, {}, {"cA_H", "c2_H"}, {}}, {}, {}, {{"c5_H"}, {}}, {}},
     "c5_H", "c5_H", {true, false, 3}},
    {"penguin cell card to its suit",
     {"penguin", {}, {{"cA_H", "c2_H"}, {}, {}, {}}, {}, {}, {{"c3_H"}}, {}}, "c3_H", "c3_H", {true, true, 1}},
    {"tournament King to the first of 5-8 that accepts",
     {"tournament", {{"cK_D"}}, {{}, {}, {}, {}, {"cK_S"}, {}, {}, {}}, {}, {}, empties(8), {}}, "cK_D", "cK_D",
     {true, true, 6}},
    {"tournament Ace finishing a descending foundation",
     {"tournament", {{"cA_S"}}, {{"cA_S"}, {}, {}, {}, {"cK_S", "cQ_S", "cJ_S", "c10_S", "c9_S", "c8_S", "c7_S", "c6_S", "c5_S", "c4_S", "c3_S", "c2_S"}, {}, {}, {}},
      {}, {}, empties(8), {}},
     "cA_S", "cA_S", {true, true, 5}},
    {"tournament cell card",
     {"tournament", {}, {{"cA_D"}, {}, {}, {}, {}, {}, {}, {}}, {}, {}, {{"c2_D"}}, {}}, "c2_D", "c2_D", {true, true, 1}},
    {"klondike_hard lead of two cards is no second touch",
     {"klondike_hard", {{"c9_H", "c8_S"}}, empties(4), {}, {{}}, {}, {}}, "c9_H", "c9_H", {false, false, 0}},
    {"aceofhearts lead of several cards is refused on foundation 1",
     {"aceofhearts", {{"c5_D", "c4_D"}}, {{"cA_H"}}, {}, {}, {}, {}}, "c5_D", "c5_D", {true, false, 1}},
    {"aceofhearts Ace of hearts to the empty foundation",
     {"aceofhearts", {{"cA_H"}}, {{}}, {}, {}, {}, {}}, "cA_H", "cA_H", {true, true, 1}},
    {"allinrow the selected card goes to foundation 1",
     {"allinrow", {{"c5_D"}, {"c9_S"}}, {{"c4_S"}}, {}, {}, {}, {}}, "c5_D", "c5_D", {true, true, 1}},
    {"allinrow another card is no second touch",
     {"allinrow", {{"c5_D"}, {"c9_S"}}, {{"c4_S"}}, {}, {}, {}, {}}, "c5_D", "c9_S", {false, false, 0}},
    {"ants first accepting",
     {"ants", {{"c6_S"}}, {{"cA_S"}, {"c5_S"}, {"c9_S"}, {"c7_S"}}, {}, {}, {}, {}}, "c6_S", "c6_S", {true, true, 2}},
    {"captivequeens any waste card sends the waste top",
     {"captivequeens", {}, empties(12), {}, {{"c9_D", "cQ_S"}}, {}, {}}, "cQ_S", "c9_D", {true, true, 9}},
    {"spiderette has no second touch",
     {"spiderette", {{"cA_S"}}, {{}}, {}, {}, {}, {}}, "cA_S", "cA_S", {false, false, 0}},
    {"freecell column card twice",
     {"freecell_2suits", {{"c2_D"}}, {{"cA_D"}, {}, {}, {}}, {}, {}, empties(4), {}}, "c2_D", "c2_D", {true, true, 1}},
};

TEST(SecondTap, ChoosesTheFoundationPerGameAndZone) {
  for (const auto& c : kCases) {
    TableConfiguration deal = build(c.layout);
    // Here the last card of pileshow[0] is put in moveStack directly and c.selected is not read.
    // The touched 9 of diamonds is therefore not the lead, which is the point of that case.
    if (c.layout.game == "captivequeens") {
      deal.moveStack = {deal.pileshow[0].back()};
    } else {
      testing::select(deal, c.selected);
    }
    const CardRecord* touched = testing::findByName(deal, c.touched);
    // A fatal check, because the next statement dereferences the pointer; a failure ends the whole
    // test, leaving later cases unrun.
    ASSERT_NE(touched, nullptr) << c.label;
    const auto at = returnCardPosition(deal, touched->face, touched->number);
    const SecondTapAnswer got = secondTapToFoundation(deal, *touched, at);
    // These checks do not stop the loop, so one run reports every mismatch, and the label tells
    // which case it came from.
    EXPECT_EQ(got.applies, c.expected.applies) << c.label;
    EXPECT_EQ(got.legal, c.expected.legal) << c.label;
    EXPECT_EQ(got.foundation, c.expected.foundation) << c.label;
  }
}

}  // namespace
}  // namespace sol
